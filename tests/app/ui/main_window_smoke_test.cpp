/*
 * Runs the program's real start-up with a handler answering the login, then works the main window
 * through its menu actions, found by object name. Administration windows are checked as the active
 * subwindow of the MDI area, while connection windows are counted among the top-level ones.
 * Leaving through the menu must destroy the main window and close the connection windows.
 */
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "LoginFixture.h"
#include "app/ui/PornireAplicatie.h"
#include "controls/ui/ProgramWindow.h"
#include "data/DataEnv.h"
#include "shell/ui/AsocieriConturiFrame.h"
#include "shell/ui/PlanConturiFrame.h"
#include "shell/ui/frmConexiuni.h"
#include "shell/ui/frmParamSoc.h"
#include "shell/ui/frmSocietati.h"
#include "shell/ui/frmUtilizatori.h"

using platform::DialogAnswer;
using platform::DialogRequest;

namespace {

// Hidden windows are left out, since a closed one can remain in the list until it is deleted.
int openConnectionWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<shell::frmConexiuni*>(w) && w->isVisible()) ++count;
    return count;
}

}  // namespace

// The real start-up after a login as admin, then every window of the company administration
// chosen from its menu item, then "Iesire".
TEST_F(LoginTest, MainWindowOpensTheAdministrationWindowsFromItsMenus) {
    putTemplate(programFolder());
    // Set before the start-up, which shows the login before it returns. The cast relies on the
    // login being the only dialog asked for until then.
    responder.answerWith([this](const DialogRequest&, QWidget* window) {
        confirm(*qobject_cast<app::frmLogin*>(window), QStringLiteral("admin"),
                QStringLiteral("admin"));
        return DialogAnswer{};
    });
    app::PornireAplicatie();
    ASSERT_FALSE(controls::FormaPrincipala.isNull());
    QMainWindow& main = *controls::FormaPrincipala;
    auto* area = main.findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    // ASSERT_TRUE leaves only the lambda: a missing or disabled item is reported by name and the
    // test goes on.
    const auto choose = [&](const char* item) {
        QAction* action = main.findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_TRUE(action && action->isEnabled()) << item;
        action->trigger();
    };
    const auto active = [&] {
        return area->activeSubWindow() ? area->activeSubWindow()->widget() : nullptr;
    };

    choose("mnuFilemnuSocCre");
    EXPECT_TRUE(qobject_cast<shell::frmSocietati*>(active()));
    choose("mnuUtilizatori");
    EXPECT_TRUE(qobject_cast<shell::frmUtilizatori*>(active()));
    choose("mnuFilemnuSocConf");
    auto* parameters = qobject_cast<shell::frmParamSoc*>(active());
    ASSERT_TRUE(parameters);
    EXPECT_TRUE(parameters->fraPlanConturi->isEnabled());  // no journal lines yet
    EXPECT_TRUE(parameters->fraConturi->isEnabled());
    EXPECT_EQ(area->subWindowList().size(), 3);

    choose("mnuConexiuni");
    choose("mnuConexiuni");
    EXPECT_EQ(openConnectionWindows(), 2);

    responder.clear();
    choose("mnuHelpAbout");
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().objectName, QStringLiteral("frmAbout"));

    choose("mnuFileExit");
    // Deferred deletions wait for an event loop, and none runs here, so they are carried out by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(controls::FormaPrincipala.isNull());
    EXPECT_EQ(openConnectionWindows(), 0);
    // Still only the request of the About window: leaving asked nothing.
    EXPECT_EQ(responder.requests().size(), 1u);

    // The data environment is shared by the whole process, so it is emptied for the tests that
    // follow.
    data::DataEnvSocietate.reset();
    data::DataEnv::defaultInstance().setConnectionString(QString());
}
