#pragma once

#include <QAbstractScrollArea>

#include "platform/report/PageModel.h"

namespace platform {

// The pages of a document one under another on a grey ground, as a print preview shows them.
// Only the pages in sight are painted, each when it shows; the document may grow at its end
// while it is shown (pagesAppended).
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class ZoomMode { Custom, FitToWidth, FitInView };

    explicit PageView(QWidget* parent = nullptr);

    // Shows the document from its first page; it must outlive the view or be replaced first.
    // Also after its pages were laid out anew. Null: nothing shown.
    void setDocument(const report::Document* document);
    // The document has more pages at its end: the scroll range grows, the new pages in sight
    // are painted and the others are left as they are.
    void pagesAppended();

    int pageCount() const;
    // 1-based: the page near the top of the view (or the one last gone to); 0 without pages.
    int currentPage() const { return current_; }
    // Scrolls so that the page, kept within the document, starts at the top of the view.
    void setCurrentPage(int page);

    ZoomMode zoomMode() const { return mode_; }
    // 1: the paper at its size on the screen.
    double zoomFactor() const { return zoom_; }
    void zoomIn();
    void zoomOut();
    void fitToWidth();
    void fitInView();

signals:
    void currentPageChanged();

protected:
    // Draws the page `index` (0-based) inside `rect`, in the viewport's coordinates.
    virtual void paintPage(QPainter& painter, int index, const QRect& rect);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize pageSize() const;
    int stride() const;  // from one page's top to the next one's, in pixels
    QRect pageRect(int index) const;
    void setZoom(ZoomMode mode, double zoom);
    // How far the view is scrolled past the current page's top, in pages.
    double scrolledInto() const;
    // Fits the zoom to the mode and the scroll range to the pages, then scrolls `within` pages
    // past the current page's top.
    void relayout(double within);
    void updateScrollRange();
    void scrollTo(int value);
    void followScroll();
    void setCurrent(int page);

    const report::Document* document_ = nullptr;
    int pages_ = 0;  // the pages the scroll range holds
    ZoomMode mode_ = ZoomMode::FitToWidth;
    double zoom_ = 1;
    int current_ = 0;
    bool scrolling_ = false;  // the view itself scrolls: the current page stays
};

}  // namespace platform
