/*
 * Turns a report into pages part by part: each layOutMore pulls one part, generates its blocks and
 * places those that can go on a page, and the rest wait in the body. When no part is left, the
 * generator's end, a complete placement and the paginator's finish run once in that order, and
 * done_ makes later calls return false.
 */
#include "platform/report/ReportStream.h"

namespace platform::report {

namespace {

// The fixed bands and the first part's blocks, generated before the paginator needs them.
GeneratedReport beginReport(ReportGenerator& generator, const ReportData& first) {
    GeneratedReport generated;
    generator.begin(first, generated);
    generator.add(first, generated);
    return generated;
}

}  // namespace

// Members are built from one another in the order the class declares them (report_, generator_,
// generated_, paginator_), so that order must stay.
ReportStream::ReportStream(ReportDefinition report, const ReportData& first, NextPart next,
                           const QPageLayout& layout)
    : report_(std::move(report)),
      generator_(report_),
      generated_(beginReport(generator_, first)),
      next_(std::move(next)),
      paginator_(generated_, layout) {
    place(false);
}

bool ReportStream::layOutMore() {
    if (done_) return false;
    if (std::optional<ReportData> part = next_()) {
        generator_.add(*part, generated_);
        place(false);
        return true;
    }
    generator_.end(generated_);
    place(true);
    paginator_.finish();
    done_ = true;
    return false;
}

// Places what can be placed and forgets it.
void ReportStream::place(bool complete) {
    std::vector<BandBlock>& body = generated_.body;
    const std::size_t placed = paginator_.place(body, 0, complete);
    body.erase(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(placed));
}

Preview streamPreview(StreamLayout start, const QString& caption, const QPageLayout& pageLayout) {
    Preview preview;
    preview.caption = caption;
    preview.pageLayout = pageLayout;
    // The lambda copies `start`, which is moved into preview.stream only afterwards.
    preview.layout = [start](const QPageLayout& layout) {
        const std::unique_ptr<PageStream> stream = start(layout);
        if (!stream) return Document{layout, {}};
        while (stream->layOutMore()) {
        }
        return stream->document();
    };
    preview.stream = std::move(start);
    return preview;
}

}  // namespace platform::report
