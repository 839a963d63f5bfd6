#pragma once

#include <QRectF>
#include <vector>

#include "platform/report/ReportEngine.h"

namespace platform::report {

// Places a generated report's band blocks on pages, one after another down each page's body,
// with the report header on the first page and the page header and footer on each. Blocks
// may come in parts; finished pages do not change, but for the page count filled in by finish.
class Paginator {
public:
    // The fixed bands come from `report`, which must outlive the paginator.
    Paginator(const GeneratedReport& report, const QPageLayout& layout);

    // Places the blocks of body from `next` on and returns where it stopped: before a group
    // header whose band below is still to come, unless the body is `complete`.
    std::size_t place(const std::vector<BandBlock>& body, std::size_t next, bool complete);
    // Ends the last page and fills in the page count.
    void finish();

    const Document& document() const { return document_; }
    Document take() { return std::move(document_); }

private:
    void startPage();
    void finishPage();
    void placeFixed(const BandBlock& block);
    void placeSplit(const BandBlock& block);
    void place(const BandBlock& block, double from, double to);

    // A text showing the page count: where it is, and its text with "%P" still in it.
    struct PageCountText {
        std::size_t page = 0;
        std::size_t text = 0;
        QString design;
    };

    const GeneratedReport& report_;
    const QRectF area_;
    Document document_;
    Page page_;
    double top_ = 0;      // where the next band goes
    double bottom_ = 0;   // the top of the page footer
    double bodyTop_ = 0;  // under the page header
    bool bodyEmpty_ = true;
    std::vector<PageCountText> pageCountTexts_;
    struct {
        std::size_t texts = 0, lines = 0, rects = 0;
    } most_;  // the items of the fullest page so far
};

}  // namespace platform::report
