/*
 * Checks that PageView paints just the pages in sight, and that its current page, zoom and scroll
 * bar stay in step. A subclass records the number of each page as it is painted; a helper empties
 * that record, runs the waiting events and returns what they painted. A test therefore changes the
 * view first and asks the helper afterwards. The view is given the address of a document, so each
 * test declares the document before the view and it outlives it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPageSize>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "platform/ui/PageView.h"

using platform::PageView;
namespace report = platform::report;

namespace {

// Remembers the pages it painted (1-based).
class WatchedView : public PageView {
public:
    std::set<int> painted;

protected:
    void paintPage(QPainter& painter, int index, const QRect& rect) override {
        // Indexes count from 0 and currentPage() from 1: index 499 is recorded as 500.
        painted.insert(index + 1);
        PageView::paintPage(painter, index, rect);
    }
};

report::Document pages(int count) {
    report::Document document{
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36)),
        {}};
    report::Page page;
    page.lines.push_back({QLineF(36, 36, 500, 36)});
    document.pages.assign(count, page);
    return document;
}

// The pages painted by the updates waiting.
std::set<int> paintedNow(WatchedView& view) {
    // Emptied first, so that pages painted during earlier event handling do not count.
    view.painted.clear();
    QCoreApplication::processEvents();
    return view.painted;
}

}  // namespace

TEST(PageView, PaintsOnlyThePagesInSight) {
    const report::Document document = pages(1000);
    WatchedView view;
    view.resize(600, 300);
    view.setDocument(&document);
    view.show();
    EXPECT_EQ(view.pageCount(), 1000);
    EXPECT_EQ(view.currentPage(), 1);
    EXPECT_EQ(paintedNow(view), (std::set<int>{1}));

    view.setCurrentPage(500);
    EXPECT_EQ(view.currentPage(), 500);
    EXPECT_EQ(paintedNow(view), (std::set<int>{500}));
    // A number past the end stops at the last page: 2000 gives page 1000.
    view.setCurrentPage(2000);
    EXPECT_EQ(view.currentPage(), 1000);
    EXPECT_EQ(paintedNow(view), (std::set<int>{1000}));
}

TEST(PageView, PaintsAppendedPagesAloneAsTheyComeInSight) {
    report::Document document = pages(1);
    WatchedView view;
    view.resize(600, 300);
    view.setDocument(&document);
    view.show();
    view.fitInView();
    for (int i = 0; i < 4; ++i) view.zoomOut();  // three pages in sight
    // Drops the first painting, of page 1, so the next set holds what the append alone caused.
    paintedNow(view);

    // The document grows behind the view's back; the view learns of it through pagesAppended().
    // Page 1 is unchanged and not painted again, 4 and 5 lie below the window, so 2 and 3 remain.
    document.pages.resize(5);
    view.pagesAppended();
    EXPECT_EQ(view.pageCount(), 5);
    EXPECT_EQ(paintedNow(view), (std::set<int>{2, 3}));
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
}

TEST(PageView, AZoomModeHoldsAsTheViewIsResizedAndTheCurrentPageStaysInSight) {
    const report::Document document = pages(20);
    const struct {
        const char* name;
        void (PageView::*zoom)();
        PageView::ZoomMode mode;
        bool follows;  // the zoom follows the view's size
    } cases[] = {
        {"fitToWidth", &PageView::fitToWidth, PageView::ZoomMode::FitToWidth, true},
        {"fitInView", &PageView::fitInView, PageView::ZoomMode::FitInView, true},
        {"zoomIn", &PageView::zoomIn, PageView::ZoomMode::Custom, false},
    };
    for (const auto& c : cases) {
        WatchedView view;
        view.resize(600, 300);
        view.setDocument(&document);
        view.show();
        view.setCurrentPage(7);
        // Taken before zooming: one step in must give 1.25 times this factor, and the later resize
        // must leave it so.
        const double before = view.zoomFactor();
        (view.*c.zoom)();
        EXPECT_EQ(view.zoomMode(), c.mode) << c.name;
        const double zoomed = view.zoomFactor();
        // Both sides grow, so a fit to the width and a fit of the whole page must each enlarge the
        // page.
        view.resize(900, 700);
        EXPECT_EQ(view.zoomMode(), c.mode) << c.name;
        if (c.follows)
            EXPECT_GT(view.zoomFactor(), zoomed) << c.name;
        else
            EXPECT_DOUBLE_EQ(view.zoomFactor(), before * 1.25) << c.name;
        EXPECT_EQ(view.currentPage(), 7) << c.name;
        EXPECT_TRUE(paintedNow(view).count(7)) << c.name;  // still in sight
    }
}

TEST(PageView, KeysAndTheWheelScroll) {
    const report::Document document = pages(30);
    PageView view;
    view.resize(600, 300);
    view.setDocument(&document);
    view.show();
    view.setCurrentPage(10);
    QScrollBar& bar = *view.verticalScrollBar();
    const struct {
        Qt::Key key;
        int moved;  // the direction the pages move up
    } keys[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageUp, -1}, {Qt::Key_Down, 1}, {Qt::Key_Up, -1}};
    for (const auto& k : keys) {
        const int before = bar.value();
        QTest::keyClick(&view, k.key);
        // The two comparisons subtract to the sign of the move: 1 when the value grew, -1 when it
        // fell, 0 when the key did nothing.
        EXPECT_EQ((bar.value() > before) - (bar.value() < before), k.moved) << k.key;
    }
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.currentPage(), 30);
    EXPECT_GT(bar.value(), bar.maximum() / 2);
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.currentPage(), 1);
    EXPECT_EQ(bar.value(), 0);

    // One notch of the wheel towards the user. It goes to the viewport, where a scroll area takes
    // its wheel events, and starts from 0, so any scrolling down shows.
    QWheelEvent wheel(QPointF(100, 100), view.mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_GT(bar.value(), 0);
}
