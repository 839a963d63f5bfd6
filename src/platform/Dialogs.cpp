#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "platform/MessageCodes.h"

namespace platform {

Dialogs& Dialogs::instance() {
    static Dialogs dialogs;
    return dialogs;
}

void Dialogs::setResponder(Responder* responder) { responder_ = responder; }

int Dialogs::exec(QDialog& dialog, const DialogRequest& request) {
    if (responder_) {
        DialogRequest r = request;
        if (r.objectName.isEmpty()) r.objectName = dialog.objectName();
        if (r.title.isEmpty()) r.title = dialog.windowTitle();
        return responder_->respond(r, &dialog).value;
    }
    return dialog.exec();
}

QString messageIconName(int buttons) {
    if ((buttons & kMsgExclamation) == kMsgExclamation) return QStringLiteral("exclamation");
    if (buttons & kMsgCritical) return QStringLiteral("critical");
    if (buttons & kMsgInformation) return QStringLiteral("information");
    if (buttons & kMsgQuestion) return QStringLiteral("question");
    return QString();
}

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
    r.title = title.isEmpty() ? QApplication::applicationName() : title;
    r.buttons = buttons;
    r.icon = messageIconName(buttons);
    r.buttonList = standardButtons(buttons);
    const std::size_t defaultIndex = (buttons >> 8) & 3;
    r.defaultValue = r.buttonList[defaultIndex < r.buttonList.size() ? defaultIndex : 0].value;
    for (const DialogButton& b : r.buttonList)
        if (b.value == kAnswerCancel) r.cancelValue = kAnswerCancel;
    if (responder_) return responder_->respond(r, nullptr).value;

    QMessageBox box;
    box.setWindowTitle(r.title);
    box.setText(text);
    if (r.icon == QLatin1String("critical")) box.setIcon(QMessageBox::Critical);
    if (r.icon == QLatin1String("question")) box.setIcon(QMessageBox::Question);
    if (r.icon == QLatin1String("exclamation")) box.setIcon(QMessageBox::Warning);
    if (r.icon == QLatin1String("information")) box.setIcon(QMessageBox::Information);
    std::vector<std::pair<QAbstractButton*, int>> map;
    for (const DialogButton& b : r.buttonList) {
        const auto role =
            b.value == kAnswerCancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton* button = box.addButton(b.caption, role);
        map.emplace_back(button, b.value);
        if (b.value == r.defaultValue) box.setDefaultButton(button);
        if (b.value == kAnswerCancel) box.setEscapeButton(button);
    }
    box.exec();
    for (const auto& [button, value] : map)
        if (box.clickedButton() == button) return value;
    return r.cancelValue ? r.cancelValue : r.defaultValue;
}

QString Dialogs::openFileName(const QString& title, const QString& folder, const QString& filter) {
    if (responder_) {
        DialogRequest r;
        r.kind = DialogRequest::Kind::OpenFile;
        r.title = title;
        r.defaultText = folder;
        r.filter = filter;
        return responder_->respond(r, nullptr).text;
    }
    return QFileDialog::getOpenFileName(nullptr, title, folder, filter);
}

QString Dialogs::saveFileName(const QString& title, const QString& fileName,
                              const QString& filter) {
    if (responder_) {
        DialogRequest r;
        r.kind = DialogRequest::Kind::SaveFile;
        r.title = title;
        r.defaultText = fileName;
        r.filter = filter;
        return responder_->respond(r, nullptr).text;
    }
    return QFileDialog::getSaveFileName(nullptr, title, fileName, filter);
}

std::optional<QString> Dialogs::inputBox(const QString& prompt, const QString& title,
                                         const QString& defaultText) {
    if (responder_) {
        DialogRequest r;
        r.kind = DialogRequest::Kind::InputBox;
        r.text = prompt;
        r.title = title;
        r.defaultText = defaultText;
        const DialogAnswer a = responder_->respond(r, nullptr);
        if (a.cancelled) return std::nullopt;
        return a.text;
    }
    bool ok = false;
    const QString text =
        QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return text;
}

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
        return DialogAnswer{r.cancelValue ? r.cancelValue : kAnswerCancel, {}, true};
    });
}

ScriptedResponder& ScriptedResponder::answerWith(Script script) {
    queue_.push_back(std::move(script));
    return *this;
}

const DialogRequest& ScriptedResponder::last() const {
    if (requests_.empty()) throw std::logic_error("no dialog was requested");
    return requests_.back();
}

DialogAnswer ScriptedResponder::respond(const DialogRequest& request, QWidget* window) {
    requests_.push_back(request);
    if (queue_.empty()) return DialogAnswer{request.defaultValue, request.defaultText, false};
    Script next = std::move(queue_.front());
    queue_.erase(queue_.begin());
    return next(request, window);
}

}  // namespace platform
