#include "controls/GridPrintLayout.h"

#include <QPageSize>

#include "controls/GridPrintBand.h"
#include "platform/report/TextMetrics.h"

namespace controls {

namespace report = platform::report;

namespace {

const QString kFamily = QStringLiteral("Liberation Sans");
constexpr double kGridPointSize = 8.25;
constexpr double kFooterPointSize = 8.25;
constexpr double kPointsPerPixel = 0.75;  // screen widths at 96 pixels to the inch
constexpr double kBandGap = 6;            // between a band and the table
constexpr double kSlack = 1e-6;

// The pages of one grid; pages(n) lays them out with n as the page count.
class GridPages {
public:
    GridPages(const GridSnapshot& grid, const GridPrintSettings& settings, const QRectF& area)
        : grid_(grid), settings_(settings), area_(area) {
        double natural = 0;
        for (const GridSnapshotColumn& column : grid.columns)
            natural += column.width * kPointsPerPixel;
        const double scale = natural > area.width() ? area.width() / natural : 1.0;
        edges_.push_back(area.left());
        for (const GridSnapshotColumn& column : grid.columns)
            edges_.push_back(edges_.back() + column.width * kPointsPerPixel * scale);
        body_ = {kFamily, kGridPointSize * scale, false};
        bold_ = {kFamily, kGridPointSize * scale, true};
        rowHeight_ = report::lineHeight(body_) * 1.25;
        padding_ = 2 * scale;
        for (const GridSnapshotColumn& column : grid.columns) captions_ << column.caption;
    }

    std::vector<report::Page> pages(int pageCount) const {
        const bool footers = !grid_.footers.isEmpty();
        std::vector<report::Page> pages;
        std::size_t row = 0;
        bool footersDone = !footers || settings_.footersOnEveryPage;
        do {
            const int number = static_cast<int>(pages.size()) + 1;
            report::Page page;
            double top = area_.top();
            double bottom = area_.bottom();
            addBands(page, number, pageCount, top, bottom);
            std::vector<double> rowTops;
            const auto addRow = [&](const QStringList& texts, const report::TextStyle& style) {
                rowTops.push_back(top);
                addCells(page, texts, style, top);
                top += rowHeight_;
            };
            const auto fits = [&](double height) { return top + height <= bottom + kSlack; };
            if (number == 1 || settings_.headingsOnEveryPage) addRow(captions_, bold_);
            const double footerRoom = footers && settings_.footersOnEveryPage ? rowHeight_ : 0;
            // At least one row on a page, however small, so that the pages come to an end.
            bool placedRow = false;
            while (row < grid_.rows.size() && (!placedRow || fits(rowHeight_ + footerRoom))) {
                addRow(grid_.rows[row++], body_);
                placedRow = true;
            }
            if (footers && settings_.footersOnEveryPage) {
                addRow(grid_.footers, bold_);
            } else if (!footersDone && row == grid_.rows.size() &&
                       (!placedRow || fits(rowHeight_))) {
                addRow(grid_.footers, bold_);
                footersDone = true;
            }
            addRules(page, rowTops, top);
            pages.push_back(std::move(page));
        } while (row < grid_.rows.size() || !footersDone);
        return pages;
    }

private:
    // The header band at the top and the footer band at the bottom; narrows [top, bottom] to the
    // room left between them.
    void addBands(report::Page& page, int number, int pageCount, double& top,
                  double& bottom) const {
        const report::TextStyle headerStyle{kFamily, settings_.headerPointSize,
                                            settings_.headerBold};
        const PageBand header =
            pageBand(settings_.pageHeader, headerStyle, number, pageCount, area_.width());
        if (header.height > 0) {
            placeBand(header, area_.topLeft(), page);
            top += header.height + kBandGap;
        }
        const report::TextStyle footerStyle{kFamily, kFooterPointSize, false};
        const PageBand footer =
            pageBand(settings_.pageFooter, footerStyle, number, pageCount, area_.width());
        if (footer.height > 0) {
            placeBand(footer, QPointF(area_.left(), area_.bottom() - footer.height), page);
            bottom -= footer.height + kBandGap;
        }
    }

    void addCells(report::Page& page, const QStringList& texts, const report::TextStyle& style,
                  double top) const {
        for (std::size_t c = 0; c < grid_.columns.size(); ++c) {
            const QString text = texts.value(static_cast<qsizetype>(c));
            if (text.isEmpty()) continue;
            const QRectF cell(edges_[c] + padding_, top, edges_[c + 1] - edges_[c] - 2 * padding_,
                              rowHeight_);
            const Qt::Alignment alignment =
                (grid_.columns[c].alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
            page.texts.push_back(
                {cell, report::elidedText(style, text, cell.width()), style, alignment});
        }
    }

    // The table's outline, the column rules and a rule between two rows.
    void addRules(report::Page& page, const std::vector<double>& rowTops, double bottom) const {
        if (rowTops.empty() || grid_.columns.empty()) return;
        const double top = rowTops.front();
        const double left = edges_.front();
        const double right = edges_.back();
        page.rects.push_back({QRectF(left, top, right - left, bottom - top)});
        for (std::size_t c = 1; c + 1 < edges_.size(); ++c)
            page.lines.push_back({QLineF(edges_[c], top, edges_[c], bottom)});
        for (std::size_t r = 1; r < rowTops.size(); ++r)
            page.lines.push_back({QLineF(left, rowTops[r], right, rowTops[r])});
    }

    const GridSnapshot& grid_;
    const GridPrintSettings& settings_;
    QRectF area_;
    std::vector<double> edges_;  // the columns' left edges, then the last one's right edge
    report::TextStyle body_;
    report::TextStyle bold_;
    double rowHeight_ = 0;
    double padding_ = 0;
    QStringList captions_;
};

}  // namespace

QPageLayout gridPageLayout(const GridPrintSettings& settings) {
    const auto points = [](int twips) { return twips / 20.0; };
    return QPageLayout(QPageSize(QPageSize::A4), settings.orientation,
                       QMarginsF(points(settings.marginLeft), points(settings.marginTop),
                                 points(settings.marginRight), points(settings.marginBottom)),
                       QPageLayout::Point);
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
