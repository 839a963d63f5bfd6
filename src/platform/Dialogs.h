#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/report/Preview.h"

class QWidget;

namespace platform {

struct DialogButton {
    QString caption;
    int value = 0;
};

// What a dialog would show: recorded by the scripted responder, read by tests.
struct DialogRequest {
    enum class Kind {
        ProgramMessage,
        StandardMessage,
        OpenFile,
        SaveFile,
        InputBox,
        Window,
        PageSetup,
        Preview,
        Print
    };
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
    QPageLayout pageLayout;                // page setup: the layout offered
    std::shared_ptr<const report::Document> document;  // preview and print: the pages
};

struct DialogAnswer {
    int value = 0;             // button value or dialog result
    QString text;              // file name or typed text; an empty file name means cancelled
    bool cancelled = false;    // input box or page setup cancelled
    QPageLayout pageLayout{};  // page setup: the layout chosen; an invalid one keeps the offered
};

// Answers dialogs instead of the user.
class Responder {
public:
    virtual ~Responder() = default;
    // window is the modal window about to be shown, or null for standard dialogs.
    virtual DialogAnswer respond(const DialogRequest& request, QWidget* window) = 0;
};

// The program's own message box as asked for: prompt, message-box code, title, help context
// and button captions (empty for the default ones).
struct ProgramMessage {
    QString prompt;
    int buttons = 0;
    QString title;
    int helpContext = 0;
    std::array<QString, 4> captions;
};

// Shows dialogs on the screen. The windows library provides it and the program installs it at
// start-up, so that logic libraries can ask questions without knowing any widget.
class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // Shows the program's message box and returns the pressed button's value; with a
    // responder, lays the box out and lets the responder answer instead.
    virtual int programMessage(const ProgramMessage& message, const DialogRequest& request,
                               Responder* responder) = 0;
    virtual int standardMessage(const DialogRequest& request) = 0;  // the button's value
    virtual QString openFileName(const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& fileName,
                                 const QString& filter, bool askReplace) = 0;
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    virtual std::optional<QPageLayout> pageSetup(const QPageLayout& layout) = 0;
    virtual void preview(const report::Preview& preview) = 0;
    virtual bool print(const report::Document& document, const report::DocumentLayout& layout,
                       const QString& documentName) = 0;
};

// The one way the program shows a modal dialog: the program's message box, the standard
// message box, file dialogs, input boxes, the page setup, the print preview and modal windows
// (platform/ui/WidgetDialogs.h runs those). With a responder installed (tests) nothing is shown
// and the responder answers; otherwise the installed backend shows the dialog, and asking
// without one is a logic error.
class Dialogs {
public:
    static Dialogs& instance();

    void setResponder(Responder* responder);
    Responder* responder() const { return responder_; }
    void setBackend(DialogBackend* backend);

    // The program's message box, described by `request` (its buttons, default and cancel
    // values); returns the pressed button's value. A responder's answer that is no button of
    // the box throws std::logic_error.
    int programMessage(const ProgramMessage& message, const DialogRequest& request);

    // The system message box: button set 0-5, icon 16/32/48/64, default 256/512/768.
    // Returns the value of the pressed button (1 OK ... 7 No). An empty title means the
    // application's name.
    int standardMessage(const QString& text, int buttons = 0, const QString& title = QString());

    // An empty result means cancelled.
    QString openFileName(const QString& title, const QString& folder, const QString& filter);
    // The save dialog asks before a file that exists is chosen, unless `askReplace` is false (the
    // caller asks itself, or adds to the file).
    QString saveFileName(const QString& title, const QString& fileName, const QString& filter,
                         bool askReplace = true);
    // nullopt when cancelled.
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = QString());
    // The page setup over `layout`: the chosen layout, nullopt when cancelled. A responder
    // accepts with kAnswerOk (its default) and may give the layout.
    std::optional<QPageLayout> pageSetup(const QPageLayout& layout);
    // The print preview of the pages preview.layout gives for preview.pageLayout; from it the
    // user changes the page setup, prints or saves a PDF. A responder is shown the request
    // with the pages laid out, and nothing is shown.
    void preview(const report::Preview& preview);
    // The print dialog, then the document printed on the printer chosen (laid out again by
    // `layout` for another paper); false when cancelled or failed. A responder is shown the
    // request with the pages (title: the document's name) and accepts with kAnswerOk, its
    // default; nothing is printed.
    bool print(const report::Document& document, const report::DocumentLayout& layout,
               const QString& documentName);

private:
    DialogBackend& backend() const;

    Responder* responder_ = nullptr;
    DialogBackend* backend_ = nullptr;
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
