#include "platform/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <vector>

namespace platform::report {

namespace {

// Texts are measured at 720 dots per inch: ten dots to the point.
constexpr double kDotsPerPoint = 10.0;

const QPaintDevice& measuringDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = qRound(72.0 * kDotsPerPoint / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

constexpr int kTableLetters = 0x250;  // Latin letters, Romanian ones included

// The metrics of a style measured on this thread, and the widths of its first letters, read as
// they are needed: making metrics costs more than measuring.
struct Known {
    TextStyle style;
    QFontMetricsF metrics;
    std::vector<double> letters = std::vector<double>(kTableLetters, -1);  // dots; -1 unread
};

Known& known(const TextStyle& style) {
    thread_local std::vector<std::unique_ptr<Known>> styles;
    for (const auto& k : styles)
        if (k->style.pointSize == style.pointSize && k->style.bold == style.bold &&
            k->style.family == style.family)
            return *k;
    if (styles.size() >= 16) styles.erase(styles.begin());
    styles.push_back(
        std::make_unique<Known>(Known{style, QFontMetricsF(styleFont(style), &measuringDevice())}));
    return *styles.back();
}

const QFontMetricsF& metrics(const TextStyle& style) { return known(style).metrics; }

// The sum of the widths of the letters, in dots; nothing when one is outside the table.
std::optional<std::vector<double>> letterWidths(Known& k, const QString& text) {
    std::vector<double> widths;
    widths.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar letter : text) {
        const char16_t code = letter.unicode();
        if (code >= kTableLetters) return std::nullopt;
        double& advance = k.letters[code];
        if (advance < 0) advance = k.metrics.horizontalAdvance(letter);
        widths.push_back(advance);
    }
    return widths;
}

bool isBlank(QChar letter) { return letter == QLatin1Char(' ') || letter == QLatin1Char('\t'); }

// Lines broken after blanks, a word wider than the line anywhere, measured letter by letter:
// kerning only brings letters closer, so no line is wider than `width` (dots).
QStringList wrapByLetters(const QString& text, const std::vector<double>& widths, double width) {
    QStringList lines;
    qsizetype start = 0;
    qsizetype breakAt = -1;  // after the last blank of the line
    double used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const double w = widths[static_cast<std::size_t>(i)];
        if (isBlank(text[i])) {
            used += w;
            breakAt = i + 1;
            continue;
        }
        while (used + w > width && i > start) {
            const qsizetype end = breakAt > start ? breakAt : i;
            lines << text.mid(start, end - start);
            start = end;
            breakAt = -1;
            used = 0;
            for (qsizetype j = start; j < i; ++j) used += widths[static_cast<std::size_t>(j)];
        }
        used += w;
    }
    lines << text.mid(start);
    return lines;
}

}  // namespace

QFont styleFont(const TextStyle& style) {
    QFont font(style.family);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    return font;
}

double lineHeight(const TextStyle& style) { return style.pointSize * 1.2; }

double textWidth(const TextStyle& style, const QString& text) {
    return metrics(style).horizontalAdvance(text) / kDotsPerPoint;
}

QString elidedText(const TextStyle& style, const QString& text, double width) {
    return metrics(style).elidedText(text, Qt::ElideRight, width * kDotsPerPoint);
}

QStringList wrappedLines(const TextStyle& style, const QString& text, double width) {
    if (text.isEmpty()) return {};
    if (const auto widths = letterWidths(known(style), text)) {
        double used = 0;
        for (const double w : *widths) used += w;
        if (used <= width * kDotsPerPoint) return {text};
        return wrapByLetters(text, *widths, width * kDotsPerPoint);
    }
    QTextLayout layout(text, styleFont(style), &measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width * kDotsPerPoint);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

}  // namespace platform::report
