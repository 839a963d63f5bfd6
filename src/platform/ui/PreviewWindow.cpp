/*
 * Runs the preview dialog over one of two sources: a document laid out whole, or a stream whose
 * remaining parts are laid out one per timeout of more_. document() picks the source in use, and
 * the view holds a pointer to that same document, so every change of source must also reach the
 * view. An active more_ means that the stream is unfinished; finishStream, done and the page label
 * all rely on it. A page setup ends the stream and lays everything out again in one go.
 */
#include "platform/ui/PreviewWindow.h"

#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "platform/report/Painter.h"
#include "platform/ui/PageView.h"

namespace platform {

namespace {

// The theme's icon, else the picture Qt's own preview dialog carries.
QIcon previewIcon(const QString& name) {
    // The name serves both lookups: "zoom-in" is the theme's name and, as "zoom-in-24.png", the
    // picture's.
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/qt-project.org/dialogs/"
                                                       "qprintpreviewdialog/images/") +
                                        name + QStringLiteral("-24.png")));
}

}  // namespace

PreviewWindow::PreviewWindow(report::Preview preview, QWidget* parent)
    : QDialog(parent),
      preview_(std::move(preview)),
      view_(new PageView(this)),
      pageNumber_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(preview_.caption);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addCommands(*bar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(view_, 1);
    // Connected before any layout, so that the first page already reaches the label.
    connect(view_, &PageView::currentPageChanged, this, &PreviewWindow::showPageNumber);
    more_.setInterval(0);
    // With an interval of 0 it fires whenever the event loop has nothing else waiting, which keeps
    // the window responsive between parts.
    connect(&more_, &QTimer::timeout, this, &PreviewWindow::layOutMore);
    if (preview_.stream)
        startStream(preview_.pageLayout);
    else
        layOut(preview_.pageLayout);
    // The view starts fitted to the width, so its zoom is worked out again when it gets its real
    // size.
    resize(960, 720);
}

const report::Document& PreviewWindow::document() const {
    // A finished stream is kept, as its document is still the one on show.
    return stream_ ? stream_->document() : document_;
}

void PreviewWindow::done(int result) {
    // Only an unfinished stream is dropped; after a complete one the pages can still be read once
    // the window is closed.
    if (more_.isActive()) stopStream();
    QDialog::done(result);
}

void PreviewWindow::addCommands(QToolBar& bar) {
    // Zoom and navigation show their pictures alone (low priority), the commands their text too.
    const auto add = [&](const char* name, const QIcon& icon, const QString& text, auto slot,
                         QAction::Priority priority = QAction::LowPriority) {
        QAction* action = bar.addAction(icon, text);
        connect(action, &QAction::triggered, this, slot);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(text);
        action->setPriority(priority);
        return action;
    };
    add("zoomIn", previewIcon(QStringLiteral("zoom-in")), QStringLiteral("Marire"),
        [this] { view_->zoomIn(); });
    add("zoomOut", previewIcon(QStringLiteral("zoom-out")), QStringLiteral("Micsorare"),
        [this] { view_->zoomOut(); });
    add("fitWidth", previewIcon(QStringLiteral("zoom-fit-width")),
        QStringLiteral("Latimea paginii"), [this] { view_->fitToWidth(); });
    add("fitPage", previewIcon(QStringLiteral("zoom-fit-page")), QStringLiteral("Pagina intreaga"),
        [this] { view_->fitInView(); });
    bar.addSeparator();
    add("firstPage", previewIcon(QStringLiteral("go-first")), QStringLiteral("Prima pagina"),
        [this] { goToPage(1); });
    // On page 1 this asks for page 0, which PageView brings back to 1; the next page after the
    // last is held in the same way.
    add("previousPage", previewIcon(QStringLiteral("go-previous")),
        QStringLiteral("Pagina anterioara"), [this] { goToPage(view_->currentPage() - 1); });
    pageNumber_->setObjectName(QStringLiteral("lblPagina"));
    pageNumber_->setContentsMargins(6, 0, 6, 0);
    bar.addWidget(pageNumber_);
    add("nextPage", previewIcon(QStringLiteral("go-next")), QStringLiteral("Pagina urmatoare"),
        [this] { goToPage(view_->currentPage() + 1); });
    add("lastPage", previewIcon(QStringLiteral("go-last")), QStringLiteral("Ultima pagina"),
        [this] { goToPage(view_->pageCount()); });
    bar.addSeparator();
    add(
        "pageSetup", previewIcon(QStringLiteral("page-setup")),
        QStringLiteral("Configurare pagina"), [this] { pageSetup(); }, QAction::NormalPriority);
    add(
        "print", previewIcon(QStringLiteral("printer")), QStringLiteral("Tiparire"),
        [this] { print(); }, QAction::NormalPriority);
    add(
        "savePdf", style()->standardIcon(QStyle::SP_DialogSaveButton),
        QStringLiteral("Salvare PDF"), [this] { savePdf(); }, QAction::NormalPriority);
    add(
        "close", style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Iesire"),
        [this] { reject(); }, QAction::NormalPriority);
}

void PreviewWindow::layOut(const QPageLayout& layout) {
    // Without this document() would go on returning the stream's pages instead of the new ones.
    stopStream();
    document_ = preview_.layout(layout);
    view_->setDocument(&document_);
    // Needed even though the view signals page changes: going from page 1 to page 1 of a new
    // document sends no signal, yet the page count may differ.
    showPageNumber();
}

void PreviewWindow::startStream(const QPageLayout& layout) {
    stream_ = preview_.stream(layout);
    if (!stream_) {  // nothing to lay out: a failure already reported
        document_ = report::Document{layout, {}};
        view_->setDocument(&document_);
        showPageNumber();
        return;
    }
    // A part may fill no page, so parts are read until one page exists or the rows end.
    bool more = true;
    while (more && stream_->document().pages.empty()) more = stream_->layOutMore();
    view_->setDocument(&stream_->document());
    if (more) more_.start();
    // The view's signal came before the timer started; this call adds the "...".
    showPageNumber();
}

void PreviewWindow::layOutMore() {
    try {
        // The last call returns false but may still have placed pages, so it goes on to
        // pagesAppended below like the others.
        if (!stream_->layOutMore()) {
            more_.stop();
            view_->viewport()->update();  // the page count is on the pages shown only now
        }
    } catch (const Error& e) {
        // Out of the event loop: the window reports it and shows no page of an unfinished report.
        stopStream();
        // The stopped stream left the view empty, so the label reads "Pagina 0 din 0".
        showPageNumber();
        Dialogs::instance().standardMessage(errorText(e), kMsgCritical);
        return;
    }
    view_->pagesAppended();
    showPageNumber();
}

void PreviewWindow::finishStream() {
    // Nothing is left to do for a whole document, a finished stream or one stopped by an error.
    if (!more_.isActive()) return;
    const WaitCursor wait;
    while (stream_->layOutMore()) {
    }
    // Stopped before the label is written, or it would keep its "...".
    more_.stop();
    view_->pagesAppended();
    view_->viewport()->update();
    showPageNumber();
}

void PreviewWindow::stopStream() {
    if (!stream_) return;
    more_.stop();
    // The view must let go of the stream's document before the stream is destroyed, so it is given
    // an empty one first.
    document_ = {};
    view_->setDocument(&document_);
    stream_.reset();
}

void PreviewWindow::goToPage(int page) {
    view_->setCurrentPage(page);
    showPageNumber();
}

void PreviewWindow::pageSetup() {
    // Without a choice the pages stay, and so does a stream still running.
    if (const auto chosen = Dialogs::instance().pageSetup(document().layout)) layOut(*chosen);
}

void PreviewWindow::print() {
    finishStream();
    Dialogs::instance().print(document(), preview_.layout, windowTitle());
}

void PreviewWindow::savePdf() {
    const QString path = Dialogs::instance().saveFileName(
        QStringLiteral("Salvare PDF"), QStringLiteral("Raport.pdf"), QStringLiteral("PDF (*.pdf)"));
    // The name is asked for first, so that giving up does not cost the wait for the remaining
    // pages.
    if (path.isEmpty()) return;
    finishStream();
    try {
        report::writePdf(document(), path);
    } catch (const Error& e) {
        Dialogs::instance().standardMessage(errorText(e), kMsgCritical);
    }
}

// On page 3 with 12 pages so far it reads "Pagina 3 din 12...", and the dots go once more_ stops.
void PreviewWindow::showPageNumber() {
    // While pages are still coming, their count so far and "...".
    pageNumber_->setText(QStringLiteral("Pagina %1 din %2%3")
                             .arg(view_->currentPage())
                             .arg(view_->pageCount())
                             .arg(more_.isActive() ? QStringLiteral("...") : QString()));
}

}  // namespace platform
