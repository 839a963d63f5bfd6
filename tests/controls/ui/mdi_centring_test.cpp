#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "controls/ui/MdiCentring.h"

namespace {

// A visible MDI area whose client area is 400 by 300.
class MdiCentring : public ::testing::Test {
protected:
    void SetUp() override {
        area.setFrameShape(QFrame::NoFrame);
        area.resize(400, 300);
        controls::keepChildStates(area);
        area.show();
        ASSERT_EQ(area.viewport()->size(), QSize(400, 300));
        auto* probe = new QWidget;
        QMdiSubWindow* shown = area.addSubWindow(probe);
        shown->show();
        frame = shown->size() - probe->size();
        delete shown;
    }

    // A new child whose window asks for `size` and whose content needs `minimum`, both
    // counted with the subwindow's frame, placed as the main window places a new child.
    QMdiSubWindow* place(const QSize& size, const QSize& minimum) {
        auto* window = new QWidget;
        QMdiSubWindow* child = area.addSubWindow(window);
        window->setMinimumSize(minimum - frame);
        window->resize(size - frame);
        controls::centreInArea(*child);
        child->show();
        return child;
    }

    QMdiArea area;
    QSize frame;  // what a subwindow adds to its window
};

}  // namespace

TEST_F(MdiCentring, ChildIsCentredAndKeptInsideTheClientArea) {
    const struct {
        const char* name;
        QSize size, minimum;
        QRect placed;
    } cases[] = {
        {"smaller", {200, 100}, {150, 80}, {100, 100, 200, 100}},
        {"equal", {400, 300}, {150, 80}, {0, 0, 400, 300}},
        {"wider", {600, 100}, {150, 80}, {0, 100, 400, 100}},
        {"taller", {200, 500}, {150, 80}, {100, 0, 200, 300}},
        {"larger", {600, 500}, {150, 80}, {0, 0, 400, 300}},
        // Content that needs more room than the area keeps it, from the top-left corner.
        {"wider content", {600, 100}, {600, 100}, {0, 100, 600, 100}},
        {"larger content", {700, 500}, {600, 400}, {0, 0, 600, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QMdiSubWindow* child = place(c.size, c.minimum);
        EXPECT_EQ(child->geometry(), c.placed);
        EXPECT_GE(child->width(), child->minimumSizeHint().width());
        EXPECT_GE(child->height(), child->minimumSizeHint().height());
    }
}

// A dialog opened over a maximised child keeps its own size in the middle; going back to the
// maximised child finds it maximised still.
TEST_F(MdiCentring, ANewChildBesideAMaximisedOneKeepsItsSize) {
    QMdiSubWindow* first = place({200, 100}, {150, 80});
    first->showMaximized();
    QMdiSubWindow* next = place({200, 100}, {150, 80});
    EXPECT_FALSE(next->isMaximized());
    EXPECT_EQ(next->geometry(), QRect(100, 100, 200, 100));
    area.setActiveSubWindow(first);
    EXPECT_TRUE(first->isMaximized());
    area.setActiveSubWindow(next);
    EXPECT_EQ(next->geometry(), QRect(100, 100, 200, 100));
}
