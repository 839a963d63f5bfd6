#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace controls {

// A date typed section by section over the text of a numeric date format: two-digit days and
// months and four-digit years between separators ("dd.MM.yyyy", "dd/MM/yyyy", "MM/yyyy").
// Digits replace the section they are typed into, shown with leading zeros, and move on to the
// next section once it is full or can take no further digit; a separator ends a section begun.
// While typed the text may show no date (day 31 before the month is typed); date() then gives
// none, never a neighbouring date.
class DateTyping {
public:
    // Typing over `text` shown in `format`, in the section at `position`; nullopt for a format
    // with other parts or a text that does not match it.
    static std::optional<DateTyping> over(const QString& format, const QString& text, int position);

    // Takes a digit or a separator; false, changing nothing, for any other character.
    bool type(QChar character);
    // Ends the section begun and goes to the section at `position` of the text (the next one
    // when it falls on a separator).
    void moveTo(int position);
    // Ends the section begun and goes `sections` sections on (back when negative).
    void step(int sections);

    const QString& text() const { return text_; }
    int section() const { return current_; }
    int sectionStart() const;
    int sectionLength() const;
    // Some digits of the current section are typed and more may follow.
    bool midSection() const { return !digits_.isEmpty(); }
    // The last character typed ended the last section.
    bool atEnd() const { return atEnd_; }

    // The date the text shows (the 1st of the month without a day section); invalid for none.
    QDate date() const;
    // Why the text is not a date the box can take between `minimum` and `maximum`; empty when
    // it is.
    QString refusal(const QDate& minimum, const QDate& maximum) const;

private:
    struct Section {
        QChar letter;  // 'd', 'M' or 'y'
        int start = 0;
        int length = 0;
        int maximum = 0;
    };

    DateTyping(std::vector<Section> sections, QString text);
    void endSection();
    int value(QChar letter) const;

    std::vector<Section> sections_;
    QString text_;
    int current_ = 0;
    QString digits_;  // typed into the current section, which they replace
    bool atEnd_ = false;
};

}  // namespace controls
