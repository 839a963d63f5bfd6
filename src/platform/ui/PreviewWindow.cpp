#include "platform/ui/PreviewWindow.h"

#include <QLabel>
#include <QPrintPreviewWidget>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/report/Painter.h"

namespace platform {

namespace {

// The theme's icon, else the picture Qt's own preview dialog carries.
QIcon previewIcon(const QString& name) {
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/qt-project.org/dialogs/"
                                                       "qprintpreviewdialog/images/") +
                                        name + QStringLiteral("-24.png")));
}

}  // namespace

PreviewWindow::PreviewWindow(report::Preview preview, QWidget* parent)
    : QDialog(parent),
      preview_(std::move(preview)),
      printer_(QPrinter::HighResolution),
      view_(new QPrintPreviewWidget(&printer_, this)),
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
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { report::printDocument(document_, *printer); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::showPageNumber);
    layOut(preview_.pageLayout);
    resize(960, 720);
}

PreviewWindow::~PreviewWindow() { delete view_; }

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
    document_ = preview_.layout(layout);
    printer_.setPageLayout(layout);
    view_->updatePreview();
    showPageNumber();
}

void PreviewWindow::goToPage(int page) {
    view_->setCurrentPage(page);
    showPageNumber();
}

void PreviewWindow::pageSetup() {
    if (const auto chosen = Dialogs::instance().pageSetup(document_.layout)) layOut(*chosen);
}

void PreviewWindow::print() {
    Dialogs::instance().print(document_, preview_.layout, windowTitle());
}

void PreviewWindow::savePdf() {
    const QString path = Dialogs::instance().saveFileName(
        QStringLiteral("Salvare PDF"), QStringLiteral("Raport.pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    try {
        report::writePdf(document_, path);
    } catch (const Error& e) {
        Dialogs::instance().standardMessage(errorText(e), kMsgCritical);
    }
}

void PreviewWindow::showPageNumber() {
    pageNumber_->setText(
        QStringLiteral("Pagina %1 din %2").arg(view_->currentPage()).arg(view_->pageCount()));
}

}  // namespace platform
