/*
 * Turns keystrokes into edits of a fixed-width date text. over() maps the format to sections and
 * accepts the text only when it has the same shape; offsets taken from the format then stay good,
 * because type() replaces a section with the same number of characters. digits_ holds what was
 * typed into the current section, and endSection(), moveTo() and step() clear it, so the next
 * digit starts a section afresh. The text may be an impossible date meanwhile; date() and
 * refusal() are what judge it.
 */
#include "controls/DateTyping.h"

#include <algorithm>

#include "controls/CellText.h"

namespace controls {

namespace {

struct Part {
    QChar letter;
    int length;
    int maximum;
};

constexpr Part kParts[] = {
    {QLatin1Char('d'), 2, 31}, {QLatin1Char('M'), 2, 12}, {QLatin1Char('y'), 4, 9999}};

bool separator(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('-') ||
           c == QLatin1Char(',') || c == QLatin1Char(' ');
}

}  // namespace

std::optional<DateTyping> DateTyping::over(const QString& format, const QString& text,
                                           int position) {
    std::vector<Section> sections;
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (!c.isLetter() && c != QLatin1Char('\'')) {
            ++i;
            continue;
        }
        int run = 1;
        while (i + run < format.size() && format.at(i + run) == c) ++run;
        const auto part = std::find_if(std::begin(kParts), std::end(kParts),
                                       [&](const Part& p) { return p.letter == c; });
        const bool taken = std::any_of(sections.begin(), sections.end(),
                                       [&](const Section& s) { return s.letter == c; });
        // A quote or any other letter has no entry in kParts, so formats with quoted text or month
        // names (MMM) are refused, as is a letter used twice.
        if (part == std::end(kParts) || part->length != run || taken) return std::nullopt;
        sections.push_back({c, i, run, part->maximum});
        i += run;
    }
    const auto has = [&](char letter) {
        return std::any_of(sections.begin(), sections.end(),
                           [&](const Section& s) { return s.letter == QLatin1Char(letter); });
    };
    // The day may be absent, but month and year must be there, so sections_ is not empty and
    // indexing it by current_ is valid.
    if (!has('M') || !has('y') || text.size() != format.size()) return std::nullopt;
    for (int i = 0; i < text.size(); ++i) {
        const bool inSection = std::any_of(sections.begin(), sections.end(), [&](const Section& s) {
            return i >= s.start && i < s.start + s.length;
        });
        if (inSection ? !text.at(i).isDigit() : text.at(i) != format.at(i)) return std::nullopt;
    }
    DateTyping typing(std::move(sections), text);
    typing.moveTo(position);
    return typing;
}

DateTyping::DateTyping(std::vector<Section> sections, QString text)
    : sections_(std::move(sections)), text_(std::move(text)) {}

bool DateTyping::type(QChar character) {
    atEnd_ = false;
    if (separator(character)) {
        // With no digits pending the separator changes nothing: in dd.MM.yyyy a 4 already moves on
        // to the month, and a dot typed after it must not skip the month too.
        if (midSection()) endSection();
        return true;
    }
    if (character.digitValue() < 0) return false;
    const Section& s = sections_[current_];
    digits_ += QChar(QLatin1Char(static_cast<char>('0' + character.digitValue())));
    // In the day, 4 shows 04 and is full since 40 passes 31, while 3 shows 03 and waits for a
    // second digit.
    text_.replace(s.start, s.length, digits_.rightJustified(s.length, QLatin1Char('0')));
    // A section is full when its digits are all typed or one more would pass its largest value.
    if (digits_.size() == s.length || digits_.toInt() * 10 > s.maximum) endSection();
    return true;
}

void DateTyping::endSection() {
    digits_.clear();
    // After the last section current_ stays put, so a further digit begins that section again.
    if (current_ + 1 < static_cast<int>(sections_.size()))
        ++current_;
    else
        atEnd_ = true;
}

void DateTyping::moveTo(int position) {
    digits_.clear();
    atEnd_ = false;
    current_ = static_cast<int>(sections_.size()) - 1;
    // The position just after a section still belongs to it: in dd.MM.yyyy 2 picks the day and 3
    // the month. Past the text the last section remains.
    for (int i = 0; i < static_cast<int>(sections_.size()); ++i)
        if (position <= sections_[i].start + sections_[i].length) {
            current_ = i;
            return;
        }
}

void DateTyping::step(int sections) {
    digits_.clear();
    atEnd_ = false;
    current_ = std::clamp(current_ + sections, 0, static_cast<int>(sections_.size()) - 1);
}

int DateTyping::sectionStart() const { return sections_[current_].start; }

int DateTyping::sectionLength() const { return sections_[current_].length; }

int DateTyping::value(QChar letter) const {
    for (const Section& s : sections_)
        if (s.letter == letter) return text_.mid(s.start, s.length).toInt();
    return 1;
}

QDate DateTyping::date() const {
    const int year = value(QLatin1Char('y'));
    if (year < 1) return QDate();
    return QDate(year, value(QLatin1Char('M')), value(QLatin1Char('d')));
}

QString DateTyping::refusal(const QDate& minimum, const QDate& maximum) const {
    const QDate shown = date();
    if (shown.isValid() && shown >= minimum && shown <= maximum) return QString();
    // An impossible date and one out of range get the same message.
    return noDateRefusal();
}

}  // namespace controls
