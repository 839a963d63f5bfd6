#pragma once

#include <QStringList>

#include "platform/Dialogs.h"

namespace testsupport {

// Each message the responder recorded as "text|buttons|title"; forgets them.
inline QStringList takeMessages(platform::ScriptedResponder& responder) {
    QStringList out;
    for (const platform::DialogRequest& r : responder.requests())
        out << r.text + QLatin1Char('|') + QString::number(r.buttons) + QLatin1Char('|') + r.title;
    responder.clear();
    return out;
}

}  // namespace testsupport
