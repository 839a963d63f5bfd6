/*
 * Opens two windows through their menu commands and checks where they land and that each opens
 * once. The manual one is a subwindow of the MDI area and is measured against its viewport; the
 * automatic one is a top-level widget and is measured against the screen rectangle. Two
 * program-wide dates are set for the run and put back at the end. Each dialog request the
 * responder recorded becomes a failure, so opening, reopening and closing must also stay silent.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/ProgramCommands.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

namespace {

const QRect kScreen(QPoint(0, 0), testsupport::kScreenSize);

// Hidden widgets are skipped because topLevelWidgets also lists windows that were closed but not
// yet deleted.
QList<QWidget*> shownWindows(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible()) found << window;
    return found;
}

}  // namespace

// "&Marcare Manuala" opens its one maximised child whole inside the client area of a main
// window filling the screen; "Marcare &Automata" its one window of its own, on the screen. A
// second click brings the same window back.
TEST(MarkingWindows, FitAndOpenOnce) {
    const testsupport::LoggedInCompany login;
    // These globals outlive the test, so their values are kept here and written back on the last
    // lines.
    const QDate start = data::DataInceputExercitiu;
    const QDate end = data::DataSfarsitExercitiu;
    data::DataInceputExercitiu = QDate(2026, 1, 1);
    data::DataSfarsitExercitiu = QDate(2026, 12, 31);
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(kScreen);
    main.show();

    QAction* manual = main.command(QStringLiteral("mnuMarcareManuala"));
    // QAction::trigger does nothing on a disabled action, which would otherwise show up only as a
    // missing window.
    ASSERT_TRUE(manual->isEnabled());
    manual->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_EQ(child->widget()->objectName(), QStringLiteral("frmPrelMMa"));
    EXPECT_TRUE(child->isMaximized());
    EXPECT_TRUE(testsupport::fitsInside(*child, main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
    EXPECT_FALSE(testsupport::saveScreenshot(*child, QStringLiteral("frmPrelMMa_main")).isEmpty());
    manual->trigger();
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);

    QAction* automatic = main.command(QStringLiteral("mnuMarcareAutomata"));
    ASSERT_TRUE(automatic->isEnabled());
    automatic->trigger();
    automatic->trigger();
    const QList<QWidget*> windows = shownWindows(QStringLiteral("frmMarcareAuto"));
    // The count fails both ways: 0 if neither click opened a window, 2 if each opened its own.
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(testsupport::fitsInside(*windows[0], kScreen));
    EXPECT_TRUE(testsupport::carriesProgramIcon(*windows[0]));
    EXPECT_FALSE(
        testsupport::saveScreenshot(*windows[0], QStringLiteral("frmMarcareAuto_main")).isEmpty());
    windows[0]->close();
    child->close();
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
    data::DataInceputExercitiu = start;
    data::DataSfarsitExercitiu = end;
}
