#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

#include "platform/report/Preview.h"

class QLabel;
class QToolBar;

namespace platform {

class PageView;

// The print preview: the pages of a document on a PageView, with zoom, page navigation, the page
// setup (after which the pages are laid out again), printing and saving as PDF. With a page
// stream it shows the first page at once and lays the others out while idle; printing and the
// PDF wait for the last. Its questions go through platform::Dialogs.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    explicit PreviewWindow(report::Preview preview, QWidget* parent = nullptr);

    // The pages laid out so far.
    const report::Document& document() const;
    PageView* view() const { return view_; }

    // Closing drops the pages still being laid out.
    void done(int result) override;

private:
    void addCommands(QToolBar& bar);
    void layOut(const QPageLayout& layout);
    void startStream(const QPageLayout& layout);
    void layOutMore();
    void finishStream();
    void stopStream();
    void goToPage(int page);
    void pageSetup();
    void print();
    void savePdf();
    void showPageNumber();

    report::Preview preview_;
    report::Document document_;                   // without a stream
    std::unique_ptr<report::PageStream> stream_;  // its document is the one shown
    QTimer more_;                                 // while the stream has pages to lay out
    PageView* view_;
    QLabel* pageNumber_;
};

}  // namespace platform
