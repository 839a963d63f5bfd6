/*
 * Runs one table of commands and heading colours through a single loop: each pass triggers a
 * command on a shared main window, takes the active MDI child and finds its two widgets by object
 * name. No pass closes its window, so each relies on the newly opened one becoming active.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "closing/ui/ClosingCommands.h"
#include "platform/Dialogs.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/WindowFit.h"

// Each period-end window opens on its bold "Important !" heading in its own colour, over its
// explanation in the window-background colour on the desktop colour, every line of it in view.
TEST(ImportantNote, EachPeriodEndWindowShowsItsHeadingAndExplanation) {
    // Locals are destroyed in reverse order, so the login and the responder outlive the main
    // window.
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main{{closing::commands()}};
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    const struct {
        const char* command;
        QColor heading;
    } cases[] = {
        {"mnuPrelucrariCheVen", QColor(0xFF, 0x80, 0x80)},
        {"mnuPrelucrariTVA", QColor(0xFF, 0x00, 0x00)},
        {"mnuReevaluare", QColor(0xFF, 0x80, 0x00)},
        {"mnuPrelucrariRedeschidere", QColor(0xFF, 0x80, 0x80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        main.command(QString::fromLatin1(c.command))->trigger();
        QWidget* w = main.mdiArea->activeSubWindow()->widget();
        auto* heading = w->findChild<QLabel*>(QStringLiteral("Label1"));
        auto* text = w->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        // A missing widget ends the whole test here, before the null pointer is dereferenced, and
        // the remaining commands go unchecked.
        ASSERT_TRUE(heading && text);
        EXPECT_TRUE(heading->font().bold());
        EXPECT_EQ(heading->palette().color(QPalette::WindowText), c.heading);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(text->palette().color(QPalette::Base), QColor(0x3A, 0x6E, 0xA5));
        EXPECT_EQ(text->palette().color(QPalette::Text),
                  QApplication::palette().color(QPalette::Window));
        // A scroll bar maximum of 0 leaves no range to scroll, so no text lies outside the
        // viewport.
        EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
    }
}
