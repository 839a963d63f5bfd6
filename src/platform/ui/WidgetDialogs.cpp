#include "platform/ui/WidgetDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <memory>
#include <utility>

#include "platform/MessageCodes.h"
#include "platform/report/Painter.h"
#include "platform/ui/PreviewWindow.h"

namespace platform {

namespace {

QMessageBox::Icon boxIcon(const QString& icon) {
    if (icon == QLatin1String("critical")) return QMessageBox::Critical;
    if (icon == QLatin1String("question")) return QMessageBox::Question;
    if (icon == QLatin1String("exclamation")) return QMessageBox::Warning;
    if (icon == QLatin1String("information")) return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

}  // namespace

int WidgetDialogs::standardMessage(const DialogRequest& r) {
    QMessageBox box;
    box.setWindowTitle(r.title);
    box.setText(r.text);
    box.setIcon(boxIcon(r.icon));
    std::vector<std::pair<QAbstractButton*, int>> map;
    for (const DialogButton& b : r.buttonList) {
        const auto role =
            b.value == kAnswerCancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton* button = box.addButton(b.caption, role);
        map.emplace_back(button, b.value);
        if (b.value == r.defaultValue) box.setDefaultButton(button);
        if (b.value == r.cancelValue) box.setEscapeButton(button);
    }
    box.exec();
    for (const auto& [button, value] : map)
        if (box.clickedButton() == button) return value;
    return r.cancelValue ? r.cancelValue : r.defaultValue;
}

QString WidgetDialogs::openFileName(const QString& title, const QString& folder,
                                    const QString& filter) {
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
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QPageLayout> WidgetDialogs::pageSetup(const QPageLayout& layout) {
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
    window->setAttribute(Qt::WA_DeleteOnClose);
    window.release()->show();
}

bool WidgetDialogs::print(const report::Document& document, const report::DocumentLayout& layout,
                          const QString& documentName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document.layout);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The printer chosen may have another paper.
    const bool printed = printer.pageLayout() == document.layout
                             ? report::printDocument(document, printer)
                             : report::printDocument(layout(printer.pageLayout()), printer);
    if (!printed)
        Dialogs::instance().standardMessage(QStringLiteral("Tiparirea nu a reusit."), kMsgCritical);
    return printed;
}

int execModal(QDialog& dialog, DialogRequest request) {
    Responder* responder = Dialogs::instance().responder();
    if (!responder) return dialog.exec();
    if (request.objectName.isEmpty()) request.objectName = dialog.objectName();
    if (request.title.isEmpty()) request.title = dialog.windowTitle();
    return responder->respond(request, &dialog).value;
}

}  // namespace platform
