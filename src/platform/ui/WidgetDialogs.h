#pragma once

#include "platform/Dialogs.h"

class QDialog;

namespace platform {

// The standard dialogs on the screen: Qt's message box, file dialogs, input box, page setup and
// print dialog, and the print preview. The
// program's own message box is the windows library's (controls::ProgramDialogs).
class WidgetDialogs : public DialogBackend {
public:
    int standardMessage(const DialogRequest& request) override;
    QString openFileName(const QString& title, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(const QString& title, const QString& fileName, const QString& filter,
                         bool askReplace) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    // Qt's page setup dialog.
    std::optional<QPageLayout> pageSetup(const QPageLayout& layout) override;
    // The program's preview window (PreviewWindow.h), maximised over the active window.
    void preview(const report::Preview& preview) override;
    // Qt's print dialog, then the pages on the printer chosen; a failure is reported.
    bool print(const report::Document& document, const report::DocumentLayout& layout,
               const QString& documentName) override;
};

// Runs a modal window: the installed responder answers when there is one (the request gets
// the window's name and, when it has none, its title); otherwise the window is shown and its
// result code returned.
int execModal(QDialog& dialog, DialogRequest request = {});

}  // namespace platform
