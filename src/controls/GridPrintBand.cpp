#include "controls/GridPrintBand.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/report/TextMetrics.h"

namespace controls {

namespace report = platform::report;

namespace {

constexpr double kSectionGap = 6;  // points between two sections on one line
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

// A section's place on the line: its left edge and width.
struct SectionBox {
    double left = 0;
    double width = 0;
};

// Where the sections stand when they share one line, each text within its box: a third of
// the width each while every text fits its third, otherwise each side as wide as it can be
// without reaching the centre's text or the other side's; none when the texts do not fit so.
std::optional<std::array<SectionBox, 3>> oneLine(const std::array<double, 3>& needed,
                                                 double width) {
    const double third = width / 3;
    if (std::all_of(needed.begin(), needed.end(), [&](double w) { return w <= third; }))
        return std::array<SectionBox, 3>{{{0, third}, {third, third}, {2 * third, third}}};
    const auto [left, centre, right] = needed;
    if (centre == 0) {
        if (left + kSectionGap + right > width) return std::nullopt;
        return std::array<SectionBox, 3>{{{0, width - right - kSectionGap},
                                          {},
                                          {left + kSectionGap, width - left - kSectionGap}}};
    }
    const double side = (width - centre) / 2 - kSectionGap;
    if (std::max(left, right) > side) return std::nullopt;
    return std::array<SectionBox, 3>{{{0, side}, {side, width - 2 * side}, {width - side, side}}};
}

}  // namespace

PageBand pageBand(const QString& text, const report::TextStyle& style, int page, int pageCount,
                  double width) {
    const std::array<QString, 3> parts = sections(text, page, pageCount);
    std::array<double, 3> needed{};
    for (std::size_t i = 0; i < parts.size(); ++i)
        needed[i] = parts[i].isEmpty() ? 0 : report::textWidth(style, parts[i]);
    const auto used = std::count_if(parts.begin(), parts.end(),
                                    [](const QString& part) { return !part.isEmpty(); });
    const double lineHeight = report::lineHeight(style);
    PageBand band;
    // Adds the section's text wrapped in its box from `top`; gives the height it takes.
    const auto add = [&](std::size_t i, const SectionBox& box, double top) {
        const QStringList lines = report::wrappedLines(style, parts[i], box.width);
        for (qsizetype line = 0; line < lines.size(); ++line)
            band.texts.push_back({QRectF(box.left, top + lineHeight * static_cast<double>(line),
                                         box.width, lineHeight),
                                  lines[line], style, kSectionAlignment[i] | Qt::AlignVCenter});
        return lineHeight * static_cast<double>(lines.size());
    };
    if (const auto boxes = used > 1 ? oneLine(needed, width) : std::nullopt) {
        for (std::size_t i = 0; i < parts.size(); ++i)
            band.height = std::max(band.height, add(i, (*boxes)[i], 0));
    } else {
        for (std::size_t i = 0; i < parts.size(); ++i)
            band.height += add(i, {0, width}, band.height);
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
