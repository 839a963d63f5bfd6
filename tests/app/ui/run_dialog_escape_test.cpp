/*
 * Opens each listed dialog from the menu, sends Escape to whichever control received the focus,
 * and expects the dialog to be closed or hidden. A last part opens a combo box's list in one
 * dialog and checks that Escape closes only the list. The dialog requests recorded on the way are
 * reported as failures.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "app/ui/ProgramCommands.h"
#include "platform/Dialogs.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"

// Escape closes a report's run dialog, and a period end window, as its exit button does, from
// whichever control has the focus; an open list takes the Escape first and the dialog stays.
TEST(RunDialogs, EscapeClosesThem) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), QSize(1280, 800)));
    main.show();
    // Qt reports a focus widget only while one of the application's windows is active, so the loop
    // depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    for (const char* command :
         {"mnumnuRapmnuRapBalanta", "mnuRapRJ", "mnumnuRapmnuRapJurnale", "mnumnuRapmnuRapCM",
          "mnuRapmnuSituatieTerti", "mnumnuRapmnuRapRC", "mnumnuRapmnuRapBilant", "mnuListareTVA",
          "mnumnuRapmnuRapImp", "mnumnuRapmnuJCT", "mnumnuRapmnuRapJVT", "mnuDecl294",
          "mnuPrelucrariTVA", "mnuPrelucrariCheVen", "mnuReevaluare",
          "mnuPrelucrariRedeschidere"}) {
        SCOPED_TRACE(command);
        main.command(QString::fromLatin1(command))->trigger();
        // Closing may delete the subwindow; the QPointer then turns null instead of dangling, and
        // the check below accepts either outcome.
        QPointer<QMdiSubWindow> child = main.mdiArea->activeSubWindow();
        ASSERT_TRUE(child);
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        // The key must go to a control inside this dialog; elsewhere it would say nothing about
        // the dialog.
        ASSERT_TRUE(focus && child->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(!child || !child->isVisible());
        // Removes a dialog that was only hidden before the next one opens; deleting a null pointer
        // does nothing.
        delete child;
    }

    main.command(QStringLiteral("mnumnuRapmnuRapBalanta"))->trigger();
    QMdiSubWindow* balance = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(balance);
    auto* list = balance->widget()->findChild<QComboBox*>(QStringLiteral("cboContdela"));
    ASSERT_TRUE(list);
    list->showPopup();
    // The key goes to the list's view, not to the combo box, because the open popup is what
    // receives keys.
    QTest::keyClick(list->view(), Qt::Key_Escape);
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_TRUE(balance->isVisible());

    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}
