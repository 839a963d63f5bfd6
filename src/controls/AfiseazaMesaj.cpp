/*
 * Builds the program's message boxes and sends them to the platform's dialog service.
 * AfiseazaMesaj is the common path: the other functions here choose the text and buttons, call it
 * and turn the answer into a bool where the caller needs one. For accepted and confirmed, an empty
 * text means there is nothing to show and the caller may go on.
 */
#include "controls/AfiseazaMesaj.h"

#include "controls/MsgBoxLayout.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"

namespace controls {

namespace {

// What the box shows does not depend on the font: the layout is measured with no widths.
platform::DialogRequest messageRequest(const platform::ProgramMessage& m) {
    const MsgBoxMetrics noWidths{[](const QString&) { return 0; }, 0, 0};
    const MsgBoxLayout l = layoutMsgBox(m.prompt, m.buttons, m.captions, noWidths);
    platform::DialogRequest r;
    r.kind = platform::DialogRequest::Kind::ProgramMessage;
    r.text = m.prompt;
    r.title = m.title;
    r.buttons = m.buttons;
    r.icon = l.iconName;
    for (const MsgBoxButton& b : l.buttons) r.buttonList.push_back({b.caption, b.value});
    r.defaultValue = l.defaultValue();
    r.cancelValue = l.cancelValue();
    return r;
}

}  // namespace

// helpContext travels only in the ProgramMessage; the DialogRequest built from it does not carry
// it. The title is tested after conversion to text, so whatever converts to an empty string gets
// the product name.
int AfiseazaMesaj(const platform::Variant& prompt, int buttons, const platform::Variant& title,
                  int helpContext, const QString& caption1, const QString& caption2,
                  const QString& caption3, const QString& caption4) {
    platform::ProgramMessage message;
    message.prompt = prompt.toText();
    message.buttons = buttons;
    message.title = title.toText();
    if (message.title.isEmpty()) message.title = platform::productName();
    message.helpContext = helpContext;
    message.captions = {caption1, caption2, caption3, caption4};
    return platform::Dialogs::instance().programMessage(message, messageRequest(message));
}

// Lets a check that returns a refusal text serve as a condition: true for an empty text, false
// once the refusal has been shown.
bool accepted(const QString& refusal, const QString& title) {
    if (refusal.isEmpty()) return true;
    AfiseazaMesaj(refusal, platform::kMsgCritical, title);
    return false;
}

// "No" is the default button, so pressing Enter at once does not confirm.
bool confirmed(const QString& question) {
    return question.isEmpty() ||
           AfiseazaMesaj(question, platform::kMsgYesNo | platform::kMsgQuestion |
                                       platform::kMsgDefaultButton2) == platform::kAnswerYes;
}

// False means that nothing was shown and the caller still has to report the error.
bool AfiseazaRefuzProgram(const platform::Error& error) {
    if (error.number() != platform::kErrProgramMessage) return false;
    AfiseazaMesaj(error.description(), platform::kMsgCritical);
    return true;
}

// The answer is dropped, because an error report asks nothing of the user.
void AfiseazaEroare(const platform::Error& error, const QString& procedure,
                    platform::ObjectKind kind, const QString& object, int line) {
    AfiseazaMesaj(platform::standardErrorReport(error, procedure, kind, object, line));
}

}  // namespace controls
