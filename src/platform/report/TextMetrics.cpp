#include "platform/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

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

QFontMetricsF metrics(const TextStyle& style) {
    return QFontMetricsF(styleFont(style), &measuringDevice());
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
