#pragma once

#include <QString>
#include <QStringList>

#include "platform/Dialogs.h"
#include "platform/report/PageModel.h"

namespace testsupport {

// The document of the last preview the responder was asked for; null when none was.
inline const platform::report::Document* lastPreview(const platform::ScriptedResponder& responder) {
    for (auto it = responder.requests().rbegin(); it != responder.requests().rend(); ++it)
        if (it->kind == platform::DialogRequest::Kind::Preview) return it->document.get();
    return nullptr;
}

// What a report control shows, in the document's order.
inline QStringList controlTexts(const platform::report::Document& document,
                                const QString& control) {
    QStringList found;
    for (const platform::report::Page& page : document.pages)
        for (const platform::report::TextItem& text : page.texts)
            if (text.source.control == control) found << text.text;
    return found;
}

}  // namespace testsupport
