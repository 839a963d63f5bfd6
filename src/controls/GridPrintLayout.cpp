#include "controls/GridPrintLayout.h"

#include <QPageSize>
#include <algorithm>

#include "controls/GridColumnBands.h"
#include "controls/GridPrintBand.h"
#include "platform/report/TextMetrics.h"

namespace controls {

namespace report = platform::report;

namespace {

const QString kFamily = QStringLiteral("Liberation Sans");
constexpr double kFooterPointSize = 8.25;
constexpr double kPointsPerPixel = 0.75;  // screen widths at 96 pixels to the inch
constexpr double kBandGap = 6;            // between a band and the table
constexpr double kHeightSlack = 1e-6;

// The grid's columns' widths on paper at their screen size.
std::vector<double> pointWidths(const GridSnapshot& grid) {
    std::vector<double> widths;
    for (const GridSnapshotColumn& column : grid.columns)
        widths.push_back(column.width * kPointsPerPixel);
    return widths;
}

// The columns the settings name, or the first one, in the grid's order.
std::vector<std::size_t> keyColumns(const GridSnapshot& grid, const GridPrintSettings& settings) {
    std::vector<std::size_t> keys;
    for (std::size_t c = 0; c < grid.columns.size(); ++c)
        if (std::find(settings.keyColumns.begin(), settings.keyColumns.end(),
                      grid.columns[c].modelColumn) != settings.keyColumns.end())
            keys.push_back(c);
    if (keys.empty() && !grid.columns.empty()) keys.push_back(0);
    return keys;
}

// The rows of one page of every column band: [begin, end) with the headings and footers.
struct RowBlock {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool headings = false;
    bool footers = false;
};

// The pages of one grid; pages(n) lays them out with n as the page count. The rows that one
// page holds are printed on a page for each column band in turn, so the pages of the same rows
// follow each other and read side by side.
class GridPages {
public:
    GridPages(const GridSnapshot& grid, const GridPrintSettings& settings, const QRectF& area)
        : grid_(grid),
          settings_(settings),
          area_(area),
          bands_(columnBands(pointWidths(grid), keyColumns(grid, settings), area.width())) {
        body_ = {kFamily, kGridPointSize * bands_.scale, false};
        bold_ = {kFamily, kGridPointSize * bands_.scale, true};
        lineHeight_ = report::lineHeight(body_);
        rowHeight_ = lineHeight_ * 1.25;
        padding_ = 2 * bands_.scale;
        qsizetype headingLines = 1;
        for (const std::vector<BandColumn>& band : bands_.bands) {
            headings_.emplace_back();
            for (const BandColumn& column : band) {
                headings_.back().push_back(
                    heading(grid.columns[column.column].caption, column.width - 2 * padding_));
                headingLines = std::max(headingLines, headings_.back().back().size());
            }
        }
        headingHeight_ = blockHeight(headingLines);
        for (const QStringList& row : grid.rows) rowHeights_.push_back(rowHeight(row, body_));
        footerHeight_ = rowHeight(grid.footers, bold_);
        for (const QString& line : settings.heading.lines())
            heading_ << report::wrappedLines(bold_, line, area.width() - 2 * padding_);
        if (!settings.caption.isEmpty() && !bands_.bands.empty()) {
            double width = 0;
            for (const BandColumn& column : bands_.bands.front()) width += column.width;
            caption_ = report::wrappedLines(bold_, settings.caption, width - 2 * padding_);
            captionWidth_ = width;
        }
    }

    std::vector<report::Page> pages(int pageCount) const {
        const bool footers = !grid_.footers.isEmpty();
        std::vector<report::Page> pages;
        RowBlock block;
        bool footersDone = !footers;
        do {
            std::vector<report::Page> across(bands_.bands.size());
            double top = area_.top();
            double bottom = area_.bottom();
            for (std::size_t b = 0; b < across.size(); ++b)
                addBands(across[b], static_cast<int>(pages.size() + b) + 1, pageCount, top, bottom);
            block.begin = block.end;
            // The heading across the page, then the caption over the first rows in every band,
            // printed on the first page.
            if (pages.empty() && !heading_.isEmpty()) {
                addLines(across.front(), heading_, Qt::AlignHCenter,
                         QRectF(area_.left(), top, area_.width(), blockHeight(heading_.size())));
                top += blockHeight(heading_.size());
            }
            if (pages.empty() && !caption_.isEmpty()) {
                addLines(across.front(), caption_, Qt::AlignHCenter,
                         QRectF(area_.left(), top, captionWidth_, blockHeight(caption_.size())));
                top += blockHeight(caption_.size());
            }
            block.headings = pages.empty() || settings_.headingsOnEveryPage;
            double y = top + (block.headings ? headingHeight_ : 0);
            const auto fits = [&](double height) { return y + height <= bottom + kHeightSlack; };
            // At least one row on a page, however small, so that the pages come to an end.
            while (block.end < grid_.rows.size() &&
                   (block.end == block.begin || fits(rowHeights_[block.end]))) {
                y += rowHeights_[block.end];
                ++block.end;
            }
            block.footers = false;
            if (!footersDone && block.end == grid_.rows.size() &&
                (block.end == block.begin || fits(footerHeight_))) {
                block.footers = true;
                footersDone = true;
            }
            for (std::size_t b = 0; b < across.size(); ++b) {
                addTable(across[b], b, block, top);
                pages.push_back(std::move(across[b]));
            }
        } while (block.end < grid_.rows.size() || !footersDone);
        return pages;
    }

private:
    // The header band at the top and the footer band at the bottom; narrows [top, bottom] to
    // below the header and above the footer.
    void addBands(report::Page& page, int number, int pageCount, double& top,
                  double& bottom) const {
        const report::TextStyle headerStyle{kFamily, settings_.headerPointSize,
                                            settings_.headerBold};
        const PageBand header =
            pageBand(settings_.pageHeader, headerStyle, number, pageCount, area_.width());
        if (header.height > 0) {
            placeBand(header, area_.topLeft(), page);
            top = std::max(top, area_.top() + header.height + kBandGap);
        }
        const report::TextStyle footerStyle{kFamily, kFooterPointSize, false};
        const PageBand footer =
            pageBand(settings_.pageFooter, footerStyle, number, pageCount, area_.width());
        if (footer.height > 0) {
            placeBand(footer, QPointF(area_.left(), area_.bottom() - footer.height), page);
            bottom = std::min(bottom, area_.bottom() - footer.height - kBandGap);
        }
    }

    // The height of a row of `lines` lines.
    double blockHeight(qsizetype lines) const {
        return rowHeight_ + lineHeight_ * static_cast<double>(lines - 1);
    }

    // A cell's text broken at blanks onto as many lines as its column needs.
    QStringList cellLines(const QString& text, const report::TextStyle& style,
                          const BandColumn& column) const {
        return report::wrappedLines(style, text, column.width - 2 * padding_);
    }

    // The height of a row whose cells are `texts`: its tallest cell in any band.
    double rowHeight(const QStringList& texts, const report::TextStyle& style) const {
        qsizetype lines = 1;
        for (const std::vector<BandColumn>& band : bands_.bands)
            for (const BandColumn& column : band)
                lines = std::max(
                    lines,
                    cellLines(texts.value(static_cast<qsizetype>(column.column)), style, column)
                        .size());
        return blockHeight(lines);
    }

    // A heading broken at blanks onto at most the settings' number of lines, the last one cut to
    // fit what remains; the blanks at a break are dropped.
    QStringList heading(const QString& caption, double width) const {
        QStringList lines = report::wrappedLines(bold_, caption, width);
        const qsizetype most = std::max(settings_.headingLines, 1);
        if (lines.size() > most) {
            const QString rest = lines.mid(most - 1).join(QString());
            lines.resize(most - 1);
            lines << report::elidedText(bold_, rest, width);
        }
        for (qsizetype l = 0; l + 1 < lines.size(); ++l)
            while (lines[l].endsWith(QLatin1Char(' '))) lines[l].chop(1);
        return lines;
    }

    // Bold lines one under the other, aligned so across `box` and centred in its height.
    void addLines(report::Page& page, const QStringList& lines, Qt::Alignment alignment,
                  const QRectF& box) const {
        double top =
            box.top() + (box.height() - lineHeight_ * static_cast<double>(lines.size())) / 2;
        for (const QString& line : lines) {
            page.texts.push_back(
                {QRectF(box.left() + padding_, top, box.width() - 2 * padding_, lineHeight_), line,
                 bold_, alignment | Qt::AlignVCenter});
            top += lineHeight_;
        }
    }

    Qt::Alignment cellAlignment(std::size_t column) const {
        return (grid_.columns[column].alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    }

    // The block's rows in the band's columns from `top` down, ruled.
    void addTable(report::Page& page, std::size_t band, const RowBlock& block, double top) const {
        const std::vector<BandColumn>& columns = bands_.bands[band];
        std::vector<double> edges{area_.left()};
        for (const BandColumn& column : columns) edges.push_back(edges.back() + column.width);
        std::vector<double> rowTops;
        if (block.headings) {
            rowTops.push_back(top);
            for (std::size_t c = 0; c < columns.size(); ++c)
                addLines(page, headings_[band][c], cellAlignment(columns[c].column),
                         QRectF(edges[c], top, edges[c + 1] - edges[c], headingHeight_));
            top += headingHeight_;
        }
        const auto addRow = [&](const QStringList& texts, const report::TextStyle& style,
                                double height) {
            rowTops.push_back(top);
            addCells(page, columns, edges, texts, style, top, height);
            top += height;
        };
        for (std::size_t row = block.begin; row < block.end; ++row)
            addRow(grid_.rows[row], body_, rowHeights_[row]);
        // The grand totals, labelled in the band's first column.
        if (block.footers)
            addRow(totalsRow(grid_.footers, static_cast<qsizetype>(columns.front().column)), bold_,
                   footerHeight_);
        addRules(page, edges, rowTops, top);
    }

    // The row's cells within the band's columns, the row `height` high from `top`: a cell of one
    // line centred in the row's height, one of more lines centred as a block.
    void addCells(report::Page& page, const std::vector<BandColumn>& columns,
                  const std::vector<double>& edges, const QStringList& texts,
                  const report::TextStyle& style, double top, double height) const {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::size_t column = columns[c].column;
            const QStringList lines =
                cellLines(texts.value(static_cast<qsizetype>(column)), style, columns[c]);
            const QRectF cell(edges[c] + padding_, top, edges[c + 1] - edges[c] - 2 * padding_,
                              height);
            if (lines.size() == 1) {
                page.texts.push_back({cell, lines.front(), style, cellAlignment(column)});
                continue;
            }
            double lineTop = top + (height - lineHeight_ * static_cast<double>(lines.size())) / 2;
            for (const QString& line : lines) {
                page.texts.push_back({QRectF(cell.left(), lineTop, cell.width(), lineHeight_), line,
                                      style, cellAlignment(column)});
                lineTop += lineHeight_;
            }
        }
    }

    // The table's outline, the column rules and a rule between two rows.
    static void addRules(report::Page& page, const std::vector<double>& edges,
                         const std::vector<double>& rowTops, double bottom) {
        if (rowTops.empty() || edges.size() < 2) return;
        const double top = rowTops.front();
        const double left = edges.front();
        const double right = edges.back();
        page.rects.push_back({QRectF(left, top, right - left, bottom - top)});
        for (std::size_t c = 1; c + 1 < edges.size(); ++c)
            page.lines.push_back({QLineF(edges[c], top, edges[c], bottom)});
        for (std::size_t r = 1; r < rowTops.size(); ++r)
            page.lines.push_back({QLineF(left, rowTops[r], right, rowTops[r])});
    }

    const GridSnapshot& grid_;
    const GridPrintSettings& settings_;
    QRectF area_;
    ColumnBands bands_;
    report::TextStyle body_;
    report::TextStyle bold_;
    double lineHeight_ = 0;
    double rowHeight_ = 0;
    double padding_ = 0;
    std::vector<std::vector<QStringList>> headings_;  // by band, then by the band's column
    double headingHeight_ = 0;
    std::vector<double> rowHeights_;  // by row of the grid
    double footerHeight_ = 0;
    QStringList heading_;
    QStringList caption_;
    double captionWidth_ = 0;
};

}  // namespace

QPageLayout gridPageLayout(const GridSnapshot& grid, const GridPrintSettings& settings) {
    const auto points = [](int twips) { return twips / 20.0; };
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(points(settings.marginLeft), points(settings.marginTop),
                                 points(settings.marginRight), points(settings.marginBottom)),
                       QPageLayout::Point);
    if (settings.orientation)
        layout.setOrientation(*settings.orientation);
    else if (!fitsReadably(pointWidths(grid), layout.paintRect(QPageLayout::Point).width()))
        layout.setOrientation(QPageLayout::Landscape);
    return layout;
}

report::Document layoutGrid(const GridSnapshot& grid, const GridPrintSettings& settings,
                            const QPageLayout& layout) {
    const GridPages pages(grid, settings, layout.paintRect(QPageLayout::Point));
    int count = 1;
    report::Document document{layout, pages.pages(count)};
    // "\P" is known once the pages are counted; a count of more digits may wrap a band onto one
    // more line and move the page breaks, so the pages are laid out again until the count holds.
    const QString countCode = QStringLiteral("\\P");
    const bool countShown =
        settings.pageHeader.contains(countCode) || settings.pageFooter.contains(countCode);
    for (int pass = 0; countShown && pass < 3 && static_cast<int>(document.pages.size()) != count;
         ++pass) {
        count = static_cast<int>(document.pages.size());
        document.pages = pages.pages(count);
    }
    return document;
}

}  // namespace controls
