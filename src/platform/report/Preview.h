#pragma once

#include <QString>
#include <functional>

#include "platform/report/PageModel.h"

namespace platform::report {

// Lays the pages out for a page layout; the preview calls it again after a new page setup.
using DocumentLayout = std::function<Document(const QPageLayout&)>;

// A print preview as platform::Dialogs::preview shows it.
struct Preview {
    QString caption;  // the window's title
    bool maximized = false;
    bool modal = true;  // false: the call returns at once and the window stays open
    QPageLayout pageLayout;
    DocumentLayout layout;
};

}  // namespace platform::report
