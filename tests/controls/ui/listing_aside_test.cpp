#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "controls/ui/ListingAside.h"
#include "platform/Dialogs.h"
#include "platform/report/Preview.h"

namespace {

struct States {
    bool mainMinimised = false;
    bool listedMinimised = false;
};

// Shows a preview through the responder while `listed` is set aside, and reports the states
// the windows had when the preview was asked for.
States listWhileAside(QWidget& listed, const QWidget& main, QWidget& frame) {
    platform::ScriptedResponder responder;
    States during;
    responder.answerWith([&](const platform::DialogRequest&, QWidget*) {
        during = {main.isMinimized(), frame.isMinimized()};
        return platform::DialogAnswer{};
    });
    {
        const controls::ListingAside aside(listed);
        platform::report::Preview preview;
        preview.layout = [](const QPageLayout& layout) {
            platform::report::Document document;
            document.layout = layout;
            return document;
        };
        platform::Dialogs::instance().preview(preview);
    }
    EXPECT_EQ(responder.requests().size(), 1u);
    return during;
}

}  // namespace

// A child of the main window steps aside inside the client area; a window of its own stays
// (its minimising would take the main window along); the main window stays in sight, and each
// window comes back in the state it had.
TEST(ListingAside, WindowsComeBackAsTheyWere) {
    const struct {
        const char* name;
        bool child;
        Qt::WindowState state;
        bool minimisedDuring;
    } cases[] = {
        {"maximised child", true, Qt::WindowMaximized, true},
        {"restored child", true, Qt::WindowNoState, true},
        {"maximised window of its own", false, Qt::WindowMaximized, false},
        {"window of its own", false, Qt::WindowNoState, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow main;
        auto* area = new QMdiArea;
        main.setCentralWidget(area);
        main.resize(800, 600);
        main.show();
        QWidget* listed = nullptr;
        QWidget* frame = nullptr;
        if (c.child) {
            listed = new QWidget;
            listed->resize(300, 200);
            frame = area->addSubWindow(listed);
        } else {
            listed = frame = new QDialog(&main);
        }
        frame->setWindowState(c.state);
        frame->show();
        const QRect before = frame->geometry();

        const States during = listWhileAside(*listed, main, *frame);
        EXPECT_FALSE(during.mainMinimised);
        EXPECT_EQ(during.listedMinimised, c.minimisedDuring);
        EXPECT_FALSE(main.isMinimized());
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_EQ(frame->isMaximized(), c.state == Qt::WindowMaximized);
        EXPECT_EQ(frame->geometry(), before);
    }
}
