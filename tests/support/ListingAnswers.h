#pragma once

#include <QString>

#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"

namespace testsupport {

// Answers the next `requests` dialogs of a listing: the save dialog of its HTML copy with `path`
// (empty: cancelled), the question on replacing a file with `replace`, any other with its
// default answer.
inline void answerListing(platform::ScriptedResponder& responder, int requests, const QString& path,
                          int replace = platform::kAnswerYes) {
    using platform::DialogRequest;
    for (int n = 0; n < requests; ++n)
        responder.answerWith([path, replace](const DialogRequest& request, QWidget*) {
            platform::DialogAnswer answer{request.defaultValue, request.defaultText, false};
            if (request.kind == DialogRequest::Kind::SaveFile) answer.text = path;
            if (request.kind == DialogRequest::Kind::ProgramMessage &&
                request.text.contains(QStringLiteral("Doriti sa il inlocuiti")))
                answer.value = replace;
            return answer;
        });
}

}  // namespace testsupport
