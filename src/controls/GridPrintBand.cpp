#include "controls/GridPrintBand.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "platform/report/TextMetrics.h"

namespace controls {

namespace report = platform::report;

namespace {

constexpr std::array<Qt::Alignment, 3> kSectionAlignment{Qt::AlignLeft, Qt::AlignHCenter,
                                                         Qt::AlignRight};

// Left, centre and right: the text of each "\t" goes to the next, the rest stays in the last.
std::array<QString, 3> sections(const QString& text, int page, int pageCount) {
    const QStringList parts = text.split(QStringLiteral("\\t"));
    std::array<QString, 3> result;
    for (qsizetype i = 0; i < parts.size(); ++i) result[std::min<qsizetype>(i, 2)] += parts[i];
    for (QString& section : result)
        section.replace(QStringLiteral("\\p"), QString::number(page))
            .replace(QStringLiteral("\\P"), QString::number(pageCount));
    return result;
}

}  // namespace

PageBand pageBand(const QString& text, const report::TextStyle& style, int page, int pageCount,
                  double width) {
    const std::array<QString, 3> parts = sections(text, page, pageCount);
    const auto used = std::count_if(parts.begin(), parts.end(),
                                    [](const QString& part) { return !part.isEmpty(); });
    const double boxWidth = used == 1 ? width : width / 3;
    const double lineHeight = report::lineHeight(style);
    PageBand band;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double left = used == 1 ? 0 : boxWidth * static_cast<double>(i);
        const QStringList lines = report::wrappedLines(style, parts[i], boxWidth);
        for (qsizetype line = 0; line < lines.size(); ++line)
            band.texts.push_back(
                {QRectF(left, lineHeight * static_cast<double>(line), boxWidth, lineHeight),
                 lines[line], style, kSectionAlignment[i] | Qt::AlignVCenter});
        band.height = std::max(band.height, lineHeight * static_cast<double>(lines.size()));
    }
    return band;
}

void placeBand(const PageBand& band, const QPointF& origin, report::Page& page) {
    for (report::TextItem text : band.texts) {
        text.rect.translate(origin);
        page.texts.push_back(std::move(text));
    }
}

}  // namespace controls
