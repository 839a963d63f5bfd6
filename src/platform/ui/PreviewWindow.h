#pragma once

#include <QDialog>
#include <QPrinter>

#include "platform/report/Preview.h"

class QLabel;
class QPrintPreviewWidget;
class QToolBar;

namespace platform {

// The print preview: the pages of a document on a QPrintPreviewWidget, with zoom, page
// navigation, the page setup (after which the pages are laid out again), printing and saving as
// PDF. Its questions go through platform::Dialogs.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    explicit PreviewWindow(report::Preview preview, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    const report::Document& document() const { return document_; }
    QPrintPreviewWidget* view() const { return view_; }

private:
    void addCommands(QToolBar& bar);
    void layOut(const QPageLayout& layout);
    void goToPage(int page);
    void pageSetup();
    void print();
    void savePdf();
    void showPageNumber();

    report::Preview preview_;
    report::Document document_;
    QPrinter printer_;  // the preview's; the view is deleted before it
    QPrintPreviewWidget* view_;
    QLabel* pageNumber_;
};

}  // namespace platform
