/*
 * Shows pages in one column, a stride() apart, working out their places from the zoom and the
 * scroll bars instead of storing them. Zooming and resizing go through relayout, which fits the
 * zoom, sets the scroll range and returns to the same place in the current page. The user's
 * scrolling changes the current page through followScroll; while the view moves the bars itself,
 * scrolling_ holds that back. The document is borrowed, and pages added at its end are taken up by
 * pagesAppended.
 */
#include "platform/ui/PageView.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/report/Painter.h"

namespace platform {

namespace {

constexpr int kGap = 10;    // around each page, in pixels
constexpr int kShadow = 3;  // the shadow's width right of and below a page
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8;

// A page with its border and shadow.
QRect framed(const QRect& page) { return page.adjusted(-1, -1, kShadow, kShadow); }

}  // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // a fitted width stays fitted
    setFocusPolicy(Qt::StrongFocus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PageView::followScroll);
}

void PageView::setDocument(const report::Document* document) {
    document_ = document;
    pages_ = document ? static_cast<int>(document->pages.size()) : 0;
    // Mode and zoom stay, but the fit and the scroll range are worked out again for the new paper;
    // the position it restores is overridden by the two calls below.
    setZoom(mode_, zoom_);
    scrollTo(0);
    setCurrent(pages_ > 0 ? 1 : 0);
}

void PageView::pagesAppended() {
    if (!document_) return;
    const int before = pages_;
    pages_ = static_cast<int>(document_->pages.size());
    if (pages_ == before) return;
    updateScrollRange();
    for (int i = before; i < pages_; ++i) viewport()->update(framed(pageRect(i)));
    // Only the first pages ever to arrive change the current page; later ones leave the reader
    // where he is.
    if (before == 0) setCurrent(1);
}

int PageView::pageCount() const { return pages_; }

void PageView::setCurrentPage(int page) {
    if (pages_ == 0) return;
    page = std::clamp(page, 1, pages_);
    // The last pages may be unable to reach the top, as the range ends at the column's bottom. The
    // page asked for is therefore set directly, not read off the scroll bar.
    scrollTo((page - 1) * stride());
    setCurrent(page);
}

void PageView::zoomIn() { setZoom(ZoomMode::Custom, std::min(zoom_ * kZoomStep, kMaxZoom)); }

void PageView::zoomOut() { setZoom(ZoomMode::Custom, std::max(zoom_ / kZoomStep, kMinZoom)); }

void PageView::fitToWidth() { setZoom(ZoomMode::FitToWidth, zoom_); }

void PageView::fitInView() { setZoom(ZoomMode::FitInView, zoom_); }

void PageView::paintPage(QPainter& painter, int index, const QRect& rect) {
    const QSizeF paper = document_->layout.fullRect(QPageLayout::Point).size();
    // Clipped before the translation, because `rect` is in the viewport's coordinates.
    painter.setClipRect(rect);
    painter.translate(rect.topLeft());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    report::paintPage(painter, document_->pages[index], QPointF(0, 0),
                      rect.width() / paper.width());
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    if (pages_ == 0) return;
    const int top = verticalScrollBar()->value() - kGap - kShadow;
    // The gap and the shadow are taken off so that a page showing only its shadow counts: with a
    // stride of 1010, scrolled to 1012, the top row gives 999 / 1010 = 0, the first page.
    const int first = std::max(0, (top + event->rect().top()) / stride());
    const int last = std::min(pages_ - 1, (top + event->rect().bottom()) / stride());
    for (int i = first; i <= last; ++i) {
        const QRect page = pageRect(i);
        if (!event->region().intersects(framed(page))) continue;
        // The shadow goes first, as the white page then covers all of it but the right and bottom
        // edges.
        painter.fillRect(page.translated(kShadow, kShadow), palette().color(QPalette::Shadow));
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(page.adjusted(-1, -1, 0, 0));
        painter.fillRect(page, Qt::white);
        if (!event->region().intersects(page)) continue;
        painter.save();
        paintPage(painter, i, page);
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout(scrolledInto());
}

void PageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Home:
            setCurrentPage(1);
            break;
        case Qt::Key_End:
            setCurrentPage(pages_);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

// Moves the pixels already drawn, so only the uncovered strip is painted again.
void PageView::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

QSize PageView::pageSize() const {
    // Never empty, so stride() is at least 11 and can be divided by without a document.
    if (!document_) return QSize(1, 1);
    const QSizeF paper = document_->layout.fullRect(QPageLayout::Point).size();
    const double pixels = zoom_ * viewport()->logicalDpiX() / 72.0;
    return QSize(std::max(1, qRound(paper.width() * pixels)),
                 std::max(1, qRound(paper.height() * pixels)));
}

int PageView::stride() const { return pageSize().height() + kGap; }

QRect PageView::pageRect(int index) const {
    const QSize page = pageSize();
    // A page too wide for the view starts one gap in and moves with the bar; a narrower one is
    // centred.
    const int x = horizontalScrollBar()->maximum() > 0 ? kGap - horizontalScrollBar()->value()
                                                       : (viewport()->width() - page.width()) / 2;
    return QRect(QPoint(x, kGap + index * stride() - verticalScrollBar()->value()), page);
}

void PageView::setZoom(ZoomMode mode, double zoom) {
    // Read before zoom_ changes, since it is measured in the old stride.
    const double within = scrolledInto();
    mode_ = mode;
    zoom_ = zoom;
    relayout(within);
}

double PageView::scrolledInto() const {
    if (current_ == 0) return 0;
    // A share of the stride survives a zoom: page 2 at 1515 with stride 1010 gives 0.5, and with
    // stride 510 relayout scrolls to 510 + 255 = 765.
    return 1.0 * (verticalScrollBar()->value() - (current_ - 1) * stride()) / stride();
}

void PageView::relayout(double within) {
    if (document_ && mode_ != ZoomMode::Custom) {
        const QSizeF paper = document_->layout.fullRect(QPageLayout::Point).size() *
                             (viewport()->logicalDpiX() / 72.0);
        // At 144 dots per inch, paper 600 points wide takes 1200 pixels; a view of 920 leaves 900
        // after the gaps, so the fit is 0.75.
        double fit = (viewport()->width() - 2 * kGap) / paper.width();
        if (mode_ == ZoomMode::FitInView)
            fit = std::min(fit, (viewport()->height() - 2 * kGap) / paper.height());
        zoom_ = std::clamp(fit, kMinZoom, kMaxZoom);
    }
    updateScrollRange();
    if (current_ > 0) scrollTo((current_ - 1) * stride() + qRound(within * stride()));
    viewport()->update();
}

void PageView::updateScrollRange() {
    const QSize page = pageSize();
    const QSize view = viewport()->size();
    // A smaller range can move the bar's value, which must not pass for the user's scrolling.
    scrolling_ = true;
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, pages_ * stride() + kGap - view.height()));
    vertical->setPageStep(view.height());
    vertical->setSingleStep(std::max(1, page.height() / 20));
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, page.width() + 2 * kGap - view.width()));
    horizontal->setPageStep(view.width());
    horizontal->setSingleStep(std::max(1, page.width() / 20));
    scrolling_ = false;
}

void PageView::scrollTo(int value) {
    scrolling_ = true;
    verticalScrollBar()->setValue(value);
    scrolling_ = false;
}

void PageView::followScroll() {
    if (scrolling_ || pages_ == 0) return;
    const int step = stride();
    // Half a view down, or half a stride if that is less, decides the page: with stride 1010 and a
    // view of 800, scrolling to 600 reads 1000, page 1, and 700 reads 1100, page 2.
    const int reading = verticalScrollBar()->value() + std::min(viewport()->height(), step) / 2;
    setCurrent(std::clamp(reading / step + 1, 1, pages_));
}

void PageView::setCurrent(int page) {
    if (page == current_) return;
    current_ = page;
    emit currentPageChanged();
}

}  // namespace platform
