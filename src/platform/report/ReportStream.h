#pragma once

#include <functional>
#include <optional>

#include "platform/report/Preview.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/ReportPagination.h"

namespace platform::report {

// A report laid out while its rows are read, part after part: each part holds whole rows of
// the outermost level, and its bands are generated and placed on pages at once, so that the
// first pages are finished before the last rows are read. A band formatted once for the whole
// report (the report header, the page header and footer) sees the first part; the report
// footer's sums count every row. The page count "%P" stays blank until the last page is laid
// out. Errors of the hooks and of reading raise platform::Error.
class ReportStream : public PageStream {
public:
    // The next part of the rows; nothing after the last.
    using NextPart = std::function<std::optional<ReportData>()>;

    ReportStream(ReportDefinition report, const ReportData& first, NextPart next,
                 const QPageLayout& layout);

    bool layOutMore() override;  // one part
    const Document& document() const override { return paginator_.document(); }

private:
    void place(bool complete);

    ReportDefinition report_;
    ReportGenerator generator_;
    GeneratedReport generated_;  // the fixed bands, and the blocks not placed yet
    NextPart next_;
    Paginator paginator_;
    bool done_ = false;
};

// The preview of a stream: every page at once (a page setup, a scripted run) from a stream
// run to its end.
Preview streamPreview(StreamLayout start, const QString& caption, const QPageLayout& pageLayout);

}  // namespace platform::report
