#include "controls/AfiseazaMesaj.h"

#include <QApplication>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "controls/frmMsgBox.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"

namespace controls {

namespace {

platform::DialogRequest messageRequest(const frmMsgBox& box, const QString& prompt, int buttons) {
    const MsgBoxLayout& l = box.layout();
    platform::DialogRequest r;
    r.kind = platform::DialogRequest::Kind::ProgramMessage;
    r.text = prompt;
    r.title = box.windowTitle();
    r.buttons = buttons;
    r.icon = l.iconName;
    for (const MsgBoxButton& b : l.buttons) r.buttonList.push_back({b.caption, b.value});
    r.defaultValue = l.defaultValue();
    r.cancelValue = l.cancelValue();
    return r;
}

// A scripted answer must be a button the box could return.
void checkAnswer(const platform::DialogRequest& r, int value) {
    const bool valid =
        value != kMsgBoxHelpValue &&
        std::any_of(r.buttonList.begin(), r.buttonList.end(),
                    [value](const platform::DialogButton& b) { return b.value == value; });
    if (!valid)
        throw std::logic_error("answer " + std::to_string(value) +
                               " is no button of the message \"" + r.text.toStdString() + "\"");
}

}  // namespace

int AfiseazaMesaj(const platform::Variant& prompt, int buttons, const platform::Variant& title,
                  int helpContext, const QString& caption1, const QString& caption2,
                  const QString& caption3, const QString& caption4) {
    QString titleText = title.toText();
    if (titleText.isEmpty()) titleText = platform::productName();

    const QString promptText = prompt.toText();

    frmMsgBox box(QApplication::activeWindow());
    box.setMessage(promptText, buttons, titleText, helpContext,
                   {caption1, caption2, caption3, caption4});
    const platform::DialogRequest request = messageRequest(box, promptText, buttons);
    box.bMessageBoxExt = true;

    platform::Dialogs& dialogs = platform::Dialogs::instance();
    const int answer = dialogs.exec(box, request);
    if (dialogs.responder()) {
        checkAnswer(request, answer);
        return answer;
    }
    return box.BtnPressed().toInt();
}

void AfiseazaEroare(const platform::Error& error, const QString& procedure,
                    platform::ObjectKind kind, const QString& object, int line) {
    AfiseazaMesaj(platform::standardErrorReport(error, procedure, kind, object, line));
}

}  // namespace controls
