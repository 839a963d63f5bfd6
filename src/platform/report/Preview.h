#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/report/PageModel.h"

namespace platform::report {

// Lays the pages out for a page layout; the preview calls it again after a new page setup.
using DocumentLayout = std::function<Document(const QPageLayout&)>;

// Pages laid out while the report's rows are still read: the preview shows the pages done so
// far and asks for more while it is idle.
class PageStream {
public:
    virtual ~PageStream() = default;
    // Lays out some more pages (one slice of work, a fraction of a second); false once every
    // page is laid out.
    virtual bool layOutMore() = 0;
    // The pages finished so far, in order; a finished page never changes, except that texts
    // holding the page count ("%P") show it only once every page is laid out.
    virtual const Document& document() const = 0;
};

// Starts laying the pages out for a page layout: the stream's first pages come with its first
// calls to layOutMore. Null when there is nothing to lay out (a failure already reported).
using StreamLayout = std::function<std::unique_ptr<PageStream>(const QPageLayout&)>;

// A print preview as platform::Dialogs::preview shows it.
struct Preview {
    QString caption;    // the window's title
    bool modal = true;  // false: the call returns at once and the window stays open
    QPageLayout pageLayout;
    DocumentLayout layout;  // every page at once: after a page setup, and where no stream is
    StreamLayout stream;    // optional: the first pages shown before the last is laid out
};

}  // namespace platform::report
