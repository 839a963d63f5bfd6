/*
 * Puts the program's modal questions, file choices, printing and previews on the screen with Qt
 * widgets. Most functions build a dialog for a single call, run it and turn its outcome into a
 * return value, so no state is kept between calls. The message box is a private dialog whose
 * exec() result is the value of the button clicked. A failed print is reported through
 * Dialogs::instance(), not by a direct call to this class's own box. Modal windows built elsewhere
 * go through execModal(), which asks an installed responder before it runs the dialog.
 */
#include "platform/ui/WidgetDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <memory>
#include <utility>

#include "platform/MessageCodes.h"
#include "platform/report/Painter.h"
#include "platform/ui/MessageText.h"
#include "platform/ui/PreviewWindow.h"

namespace platform {

namespace {

// The platform's picture of a message-box icon; null for none.
QIcon boxIcon(const QString& icon) {
    const std::pair<const char*, QStyle::StandardPixmap> pictures[] = {
        {"critical", QStyle::SP_MessageBoxCritical},
        {"question", QStyle::SP_MessageBoxQuestion},
        {"exclamation", QStyle::SP_MessageBoxWarning},
        {"information", QStyle::SP_MessageBoxInformation}};
    for (const auto& [name, picture] : pictures)
        if (icon == QLatin1String(name)) return QApplication::style()->standardIcon(picture);
    // An empty or unknown name gives a null icon, whose pixmap is null too; the message box then
    // adds no picture and leaves the whole width to the text.
    return {};
}

// The system's message box: the platform's icon, the text wrapped within the screen and
// scrolling when long, the buttons under it. Escape and the close box answer the request's
// cancel value, and do nothing where it has none.
class SystemMessageBox : public QDialog {
public:
    explicit SystemMessageBox(const DialogRequest& r)
        : QDialog(QApplication::activeWindow()), cancelValue_(r.cancelValue) {
        setObjectName(QStringLiteral("SystemMessageBox"));
        setWindowTitle(r.title);
        auto* layout = new QGridLayout(this);
        // The window follows the layout's size and cannot be resized by the user, so the wrapping
        // width worked out below decides how wide the box gets.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setHorizontalSpacing(16);
        int textWidth = messageBoxMaxWidth(*this) - 2 * layout->contentsMargins().left();
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        if (const QPixmap icon = boxIcon(r.icon).pixmap(iconSize); !icon.isNull()) {
            auto* picture = new QLabel;
            picture->setPixmap(icon);
            layout->addWidget(picture, 0, 0, Qt::AlignTop);
            // The text gets what the margins, the picture and the gap leave: with a limit of 600,
            // margins of 11 and a 32-pixel icon, 600 - 22 - 32 - 16 = 530.
            textWidth -= icon.width() + layout->horizontalSpacing();
        }
        auto* text = new MessageText;
        text->showWrapped(r.text, textWidth);
        layout->addWidget(text, 0, 1);
        auto* buttons = new QDialogButtonBox;
        for (const DialogButton& b : r.buttonList) {
            // Every button gets the same role, whatever it means to the caller: the answer comes
            // from its own click handler below, not from the button box's signals.
            QPushButton* button = buttons->addButton(b.caption, QDialogButtonBox::AcceptRole);
            if (b.value == r.defaultValue) {
                button->setDefault(true);
                button->setFocus();
            }
            // The value is captured by copy because the handler runs during exec(), when the
            // loop's reference `b` is gone.
            connect(button, &QPushButton::clicked, this, [this, value = b.value] { done(value); });
        }
        layout->addWidget(buttons, 1, 0, 1, 2);
    }

    void reject() override {
        // QDialog brings both Escape and the close box here. A cancel value of 2 makes exec()
        // return 2; with 0 the base reject() is not called either, so the box stays open until a
        // button is clicked.
        if (cancelValue_ != 0) done(cancelValue_);
    }

private:
    int cancelValue_;
};

}  // namespace

int WidgetDialogs::standardMessage(const DialogRequest& r) {
    SystemMessageBox box(r);
    return box.exec();
}

QString WidgetDialogs::openFileName(const QString& title, const QString& folder,
                                    const QString& filter) {
    // A cancelled dialog gives a null string, so callers test for an empty name.
    return QFileDialog::getOpenFileName(nullptr, title, folder, filter);
}

QString WidgetDialogs::saveFileName(const QString& title, const QString& fileName,
                                    const QString& filter, bool askReplace) {
    return QFileDialog::getSaveFileName(
        nullptr, title, fileName, filter, nullptr,
        askReplace ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
}

std::optional<QString> WidgetDialogs::inputBox(const QString& prompt, const QString& title,
                                               const QString& defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // The flag tells a cancelled box from one confirmed with an empty text, which is returned as
    // an empty string.
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QPageLayout> WidgetDialogs::pageSetup(const QPageLayout& layout) {
    // The printer only carries the page layout into Qt's dialog, which edits a QPrinter, and back
    // out; nothing is printed on it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return printer.pageLayout();
}

void WidgetDialogs::preview(const report::Preview& preview) {
    auto window = std::make_unique<PreviewWindow>(preview, QApplication::activeWindow());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    if (preview.modal) {
        window->exec();
        return;
    }
    // Only the modeless window deletes itself on closing. The modal one is destroyed by the
    // unique_ptr on return, and with this attribute it would be deleted twice.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window.release()->show();
}

bool WidgetDialogs::print(const report::Document& document, const report::DocumentLayout& layout,
                          const QString& documentName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document.layout);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The page range choice is switched off because the calls below hand over the document and the
    // printer, with no range.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The printer chosen may have another paper.
    const bool printed = printer.pageLayout() == document.layout
                             ? report::printDocument(document, printer)
                             : report::printDocument(layout(printer.pageLayout()), printer);
    if (!printed)
        Dialogs::instance().standardMessage(QStringLiteral("Tiparirea nu a reusit."), kMsgCritical);
    // Cancelling and failing both give false; only a failure has shown a message by then.
    return printed;
}

int execModal(QDialog& dialog, DialogRequest request) {
    Responder* responder = Dialogs::instance().responder();
    if (!responder) return dialog.exec();
    // The request is a copy, so filling it in leaves the caller's own untouched; a name or title
    // the caller set is kept.
    if (request.objectName.isEmpty()) request.objectName = dialog.objectName();
    if (request.title.isEmpty()) request.title = dialog.windowTitle();
    return responder->respond(request, &dialog).value;
}

}  // namespace platform
