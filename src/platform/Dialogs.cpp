/*
 * Sends a request for a dialog to one of two places: an installed responder, which answers without
 * the user, or the backend, which shows it. The asking methods test responder_ first, describe the
 * dialog in a DialogRequest and turn the DialogAnswer into their own result, while programMessage
 * is given its request and may use responder and backend together. Both pointers live in the one
 * Dialogs instance and are not owned, so what they point to must outlive its installation.
 * ScriptedResponder puts itself into that instance and takes its answers from a queue.
 */
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/MessageCodes.h"

namespace platform {

Dialogs& Dialogs::instance() {
    static Dialogs dialogs;
    return dialogs;
}

// Null removes the responder, and dialogs go to the backend again.
void Dialogs::setResponder(Responder* responder) { responder_ = responder; }

void Dialogs::setBackend(DialogBackend* backend) { backend_ = backend; }

// Reached only when the backend is really needed, so a test with a responder can run without one.
DialogBackend& Dialogs::backend() const {
    if (!backend_) throw std::logic_error("no dialog backend is installed to show a dialog");
    return *backend_;
}

// With both installed, the backend gets the responder too, so the box is laid out before it is
// answered. Only answers given under a responder are checked; the backend's own result is returned
// as it is.
int Dialogs::programMessage(const ProgramMessage& message, const DialogRequest& request) {
    if (!responder_) return backend().programMessage(message, request, nullptr);
    const int value = backend_ ? backend_->programMessage(message, request, responder_)
                               : responder_->respond(request, nullptr).value;
    // Zero is refused before the search, because a DialogButton whose value was never set holds 0
    // and would match it.
    const bool valid =
        value > 0 && std::any_of(request.buttonList.begin(), request.buttonList.end(),
                                 [value](const DialogButton& b) { return b.value == value; });
    if (!valid)
        throw std::logic_error("answer " + std::to_string(value) +
                               " is no button of the message \"" + request.text.toStdString() +
                               "\"");
    return value;
}

QString messageIconName(int buttons) {
    // The exclamation code 48 is made of the critical bit 16 and the question bit 32, so it must
    // be tested first and against its whole mask; tested later, 48 would come out as "critical".
    if ((buttons & kMsgExclamation) == kMsgExclamation) return QStringLiteral("exclamation");
    if (buttons & kMsgCritical) return QStringLiteral("critical");
    if (buttons & kMsgInformation) return QStringLiteral("information");
    if (buttons & kMsgQuestion) return QStringLiteral("question");
    return QString();
}

// The low three bits choose the set; 0 and the unassigned 6 and 7 give the lone OK. The list is
// never empty, which standardMessage relies on when it falls back to the first button.
std::vector<DialogButton> standardButtons(int buttons) {
    switch (buttons & 7) {
        case kMsgOkCancel:
            return {{QStringLiteral("OK"), kAnswerOk}, {QStringLiteral("Cancel"), kAnswerCancel}};
        case kMsgAbortRetryIgnore:
            return {{QStringLiteral("Abort"), kAnswerAbort},
                    {QStringLiteral("Retry"), kAnswerRetry},
                    {QStringLiteral("Ignore"), kAnswerIgnore}};
        case kMsgYesNoCancel:
            return {{QStringLiteral("Yes"), kAnswerYes},
                    {QStringLiteral("No"), kAnswerNo},
                    {QStringLiteral("Cancel"), kAnswerCancel}};
        case kMsgYesNo:
            return {{QStringLiteral("Yes"), kAnswerYes}, {QStringLiteral("No"), kAnswerNo}};
        case kMsgRetryCancel:
            return {{QStringLiteral("Retry"), kAnswerRetry},
                    {QStringLiteral("Cancel"), kAnswerCancel}};
        default:
            return {{QStringLiteral("OK"), kAnswerOk}};
    }
}

int Dialogs::standardMessage(const QString& text, int buttons, const QString& title) {
    DialogRequest r;
    r.kind = DialogRequest::Kind::StandardMessage;
    r.text = text;
    r.title = title.isEmpty() ? QCoreApplication::applicationName() : title;
    r.buttons = buttons;
    r.icon = messageIconName(buttons);
    r.buttonList = standardButtons(buttons);
    // Bits 8 and 9 hold the default button's index: 4 + 256 = 260 gives 1, the No of Yes/No. An
    // index past the end, such as 512 with two buttons, falls back to the first. The loop below
    // leaves cancelValue 0 for Abort/Retry/Ignore, which has none of its three answers.
    const std::size_t defaultIndex = (buttons >> 8) & 3;
    r.defaultValue = r.buttonList[defaultIndex < r.buttonList.size() ? defaultIndex : 0].value;
    // Escape answers Cancel, or No where there is no Cancel, or OK where OK is the only answer.
    for (const int answer : {kAnswerCancel, kAnswerNo, kAnswerOk})
        for (const DialogButton& b : r.buttonList)
            if (b.value == answer && r.cancelValue == 0) r.cancelValue = answer;
    if (responder_) return responder_->respond(r, nullptr).value;
    return backend().standardMessage(r);
}

namespace {

// Leaves defaultValue and cancelValue at 0, for dialogs whose result is not a button.
DialogRequest request(DialogRequest::Kind kind, const QString& title) {
    DialogRequest r;
    r.kind = kind;
    r.title = title;
    return r;
}

DialogRequest fileRequest(DialogRequest::Kind kind, const QString& title, const QString& file,
                          const QString& filter) {
    DialogRequest r = request(kind, title);
    r.defaultText = file;
    r.filter = filter;
    return r;
}

// A dialog closed with OK or Cancel: Enter answers OK, Escape Cancel.
DialogRequest okCancelRequest(DialogRequest::Kind kind, const QString& title) {
    DialogRequest r = request(kind, title);
    r.defaultValue = kAnswerOk;
    r.cancelValue = kAnswerCancel;
    return r;
}

// An answer that sets only a text or a layout keeps value 0 and so counts as a refusal.
bool acceptedWithOk(const DialogAnswer& a) { return !a.cancelled && a.value == kAnswerOk; }

}  // namespace

QString Dialogs::openFileName(const QString& title, const QString& folder, const QString& filter) {
    if (!responder_) return backend().openFileName(title, folder, filter);
    const DialogRequest r = fileRequest(DialogRequest::Kind::OpenFile, title, folder, filter);
    // The cancelled flag is not read here: answerCancel works because its text is empty.
    return responder_->respond(r, nullptr).text;
}

QString Dialogs::saveFileName(const QString& title, const QString& fileName, const QString& filter,
                              bool askReplace) {
    if (!responder_) return backend().saveFileName(title, fileName, filter, askReplace);
    // askReplace is not part of the request; only the backend acts on it.
    const DialogRequest r = fileRequest(DialogRequest::Kind::SaveFile, title, fileName, filter);
    return responder_->respond(r, nullptr).text;
}

std::optional<QString> Dialogs::inputBox(const QString& prompt, const QString& title,
                                         const QString& defaultText) {
    if (!responder_) return backend().inputBox(prompt, title, defaultText);
    DialogRequest r = request(DialogRequest::Kind::InputBox, title);
    r.text = prompt;
    r.defaultText = defaultText;
    const DialogAnswer a = responder_->respond(r, nullptr);
    // The flag alone decides, so an empty text that was accepted stays distinct from nullopt.
    if (a.cancelled) return std::nullopt;
    return a.text;
}

std::optional<QPageLayout> Dialogs::pageSetup(const QPageLayout& layout) {
    if (!responder_) return backend().pageSetup(layout);
    DialogRequest r = okCancelRequest(DialogRequest::Kind::PageSetup, QString());
    r.pageLayout = layout;
    const DialogAnswer a = responder_->respond(r, nullptr);
    if (!acceptedWithOk(a)) return std::nullopt;
    return a.pageLayout.isValid() ? a.pageLayout : layout;
}

void Dialogs::preview(const report::Preview& preview) {
    if (!responder_) return backend().preview(preview);
    DialogRequest r = request(DialogRequest::Kind::Preview, preview.caption);
    // The pages are laid out here and held by shared pointer, so a recorded request can still be
    // read after the preview is gone.
    r.document = std::make_shared<const report::Document>(preview.layout(preview.pageLayout));
    responder_->respond(r, nullptr);
}

bool Dialogs::print(const report::Document& document, const report::DocumentLayout& layout,
                    const QString& documentName) {
    if (!responder_) return backend().print(document, layout, documentName);
    DialogRequest r = okCancelRequest(DialogRequest::Kind::Print, documentName);
    // A copy, since a recorded request may outlive the caller's document.
    r.document = std::make_shared<const report::Document>(document);
    return acceptedWithOk(responder_->respond(r, nullptr));
}

// The previous responder is read before it is replaced, so responders can nest; they must be
// destroyed in reverse order for the right one to come back.
ScriptedResponder::ScriptedResponder() : previous_(Dialogs::instance().responder()) {
    Dialogs::instance().setResponder(this);
}

ScriptedResponder::~ScriptedResponder() { Dialogs::instance().setResponder(previous_); }

ScriptedResponder& ScriptedResponder::answer(int value) {
    return answerWith([value](const DialogRequest&, QWidget*) {
        return DialogAnswer{value, {}, false};
    });
}

ScriptedResponder& ScriptedResponder::answerText(const QString& text) {
    return answerWith([text](const DialogRequest&, QWidget*) {
        return DialogAnswer{1, text, false};
    });
}

ScriptedResponder& ScriptedResponder::answerCancel() {
    return answerWith([](const DialogRequest& r, QWidget*) {
        // A request without a cancel value still gets kAnswerCancel; programMessage then throws if
        // the box has no such button.
        return DialogAnswer{r.cancelValue ? r.cancelValue : kAnswerCancel, {}, true};
    });
}

ScriptedResponder& ScriptedResponder::answerWith(Script script) {
    queue_.push_back(std::move(script));
    return *this;
}

// The reference points into requests_, so the next respond() or clear() invalidates it.
const DialogRequest& ScriptedResponder::last() const {
    if (requests_.empty()) throw std::logic_error("no dialog was requested");
    return requests_.back();
}

DialogAnswer ScriptedResponder::respond(const DialogRequest& request, QWidget* window) {
    requests_.push_back(request);
    if (queue_.empty()) return DialogAnswer{request.defaultValue, request.defaultText, false};
    // The script leaves the queue before it runs, so one that opens another dialog gets the next
    // answer, not itself again.
    Script next = std::move(queue_.front());
    queue_.erase(queue_.begin());
    return next(request, window);
}

}  // namespace platform
