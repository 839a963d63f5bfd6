#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

namespace platform {

struct DialogButton {
    QString caption;
    int value = 0;
};

// What a dialog would show: recorded by the scripted responder, read by tests.
struct DialogRequest {
    enum class Kind { ProgramMessage, StandardMessage, OpenFile, SaveFile, InputBox, Window };
    Kind kind = Kind::Window;
    QString text;     // prompt or message
    QString title;    // title bar
    int buttons = 0;  // button, icon and default codes of a message box
    QString icon;     // "critical", "question", "exclamation", "information" or empty
    std::vector<DialogButton> buttonList;  // left to right
    int defaultValue = 0;                  // value of the default button
    int cancelValue = 0;                   // value Escape gives; 0 when Escape does nothing
    QString objectName;                    // of a modal window
    QString defaultText;                   // input box default, file dialog folder or file
    QString filter;                        // file dialog filter
};

struct DialogAnswer {
    int value = 0;           // button value or dialog result
    QString text;            // file name or typed text; an empty file name means cancelled
    bool cancelled = false;  // input box cancelled
};

// Answers dialogs instead of the user.
class Responder {
public:
    virtual ~Responder() = default;
    // window is the modal window about to be shown, or null for standard dialogs.
    virtual DialogAnswer respond(const DialogRequest& request, QWidget* window) = 0;
};

// The one way the program shows a modal dialog: the program's message box, the standard
// message box, file dialogs, input boxes and modal windows. With a responder installed
// (tests) nothing is shown and the responder answers.
class Dialogs {
public:
    static Dialogs& instance();

    void setResponder(Responder* responder);
    Responder* responder() const { return responder_; }

    // Runs a modal window; the result is the dialog's result code or the responder's value.
    int exec(QDialog& dialog, const DialogRequest& request);

    // The system message box: button set 0-5, icon 16/32/48/64, default 256/512/768.
    // Returns the value of the pressed button (1 OK ... 7 No). An empty title means the
    // application's name.
    int standardMessage(const QString& text, int buttons = 0, const QString& title = QString());

    // An empty result means cancelled.
    QString openFileName(const QString& title, const QString& folder, const QString& filter);
    QString saveFileName(const QString& title, const QString& fileName, const QString& filter);
    // nullopt when cancelled.
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = QString());

private:
    Responder* responder_ = nullptr;
};

// The icon name of a message-box code, "" for none.
QString messageIconName(int buttons);
// Buttons of the system message box's set for a code, with its captions and values.
std::vector<DialogButton> standardButtons(int buttons);

// A responder for tests: installs itself for its lifetime, records every request, and
// answers from a queue; with the queue empty it answers the request's default button.
class ScriptedResponder : public Responder {
public:
    using Script = std::function<DialogAnswer(const DialogRequest&, QWidget*)>;

    ScriptedResponder();
    ~ScriptedResponder() override;

    ScriptedResponder& answer(int value);
    ScriptedResponder& answerText(const QString& text);
    ScriptedResponder& answerCancel();
    ScriptedResponder& answerWith(Script script);

    const std::vector<DialogRequest>& requests() const { return requests_; }
    const DialogRequest& last() const;
    void clear() { requests_.clear(); }

    DialogAnswer respond(const DialogRequest& request, QWidget* window) override;

private:
    Responder* previous_;
    std::vector<Script> queue_;
    std::vector<DialogRequest> requests_;
};

}  // namespace platform
