/*
 * Runs the program's start-up with a scripted user at the login window. Leaving the login must end
 * start-up with no main window and no company connection, while a successful login must open the
 * main window and set the shared connection data. The script is queued before start-up is called,
 * because the login window is answered within that call. The results are read from program-wide
 * globals, which the second test empties again at its end.
 */
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QToolTip>

#include "LoginFixture.h"
#include "app/ui/PornireAplicatie.h"
#include "controls/ui/ProgramWindow.h"
#include "data/DataEnv.h"

using platform::DialogAnswer;
using platform::DialogRequest;

namespace {

// Answers the login window by acting on it as the user would.
platform::ScriptedResponder::Script onLogin(std::function<void(app::frmLogin&)> act) {
    // The default answer carries no choice of its own; the outcome comes from what act did to the
    // window.
    return [act](const DialogRequest&, QWidget* window) {
        act(*qobject_cast<app::frmLogin*>(window));
        return DialogAnswer{};
    };
}

}  // namespace

TEST_F(LoginTest, LeavingTheLoginEndsWithoutMainWindow) {
    // Done once for both cases, so the second starts in a folder where the first has already been.
    putTemplate(programFolder());
    const struct {
        const char* name;
        std::function<void(app::frmLogin&)> leave;
    } cases[] = {
        {"Iesire", [](app::frmLogin& w) { w.cmdCancel->click(); }},
        {"close box", [](app::frmLogin& w) { w.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's request, so that the count of 1 below covers this run alone.
        responder.clear();
        responder.answerWith(onLogin(c.leave));
        app::PornireAplicatie();

        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().kind, DialogRequest::Kind::Window);
        EXPECT_EQ(responder.last().objectName, QStringLiteral("frmLogin"));
        EXPECT_EQ(responder.last().title, QStringLiteral("Selectie Societate"));
        EXPECT_TRUE(controls::FormaPrincipala.isNull());
        EXPECT_FALSE(data::DataEnvSocietate);
        // What the window's load made stays.
        EXPECT_TRUE(QFile::exists(programFolder() + QStringLiteral("Tavelo01.mdb")));
        EXPECT_EQ(data::CitesteCaleBazeDate(), programFolder());
    }
}

TEST_F(LoginTest, LoginOpensTheMainWindowOnTheCompany) {
    putTemplate(programFolder());
    // Start-up must replace this with 2, so a different value is put in first to show that it
    // does.
    data::NrZecimale = 5;
    data::DenumireSocietateNoua = QStringLiteral("ALTA");  // start-up resets it before the stamp
    responder.answerWith(onLogin([](app::frmLogin& w) {
        w.txtUserName->setText(QStringLiteral("admin"));
        w.txtPassword->setText(QStringLiteral("admin"));
        w.cmdOK->click();
    }));

    app::PornireAplicatie();

    ASSERT_FALSE(controls::FormaPrincipala.isNull());
    EXPECT_EQ(controls::FormaPrincipala->windowTitle(),
              QStringLiteral("Tavelo Dureska - SOCIETATE"));
    EXPECT_TRUE(controls::FormaPrincipala->isVisible());
    EXPECT_EQ(data::NrZecimale, 2);
    // The file holds the default name and not ALTA, which shows that the reset took effect before
    // the name was written.
    EXPECT_EQ(scalar(programFolder() + QStringLiteral("Tavelo01.mdb"),
                     QStringLiteral("SELECT DENUMIRE FROM Vu_Info")),
              platform::Variant("SOCIETATE NOUA"));
    EXPECT_FALSE(data::StrConexiune.isEmpty());
    EXPECT_EQ(data::DataEnv::defaultInstance().connectionString(), data::StrConexiune);
    ASSERT_TRUE(data::DataEnvSocietate);
    EXPECT_EQ(data::DataEnvSocietate->connectionString(), data::StrConexiune);
    EXPECT_EQ(controls::CuloareInfoFundal, QToolTip::palette().color(QPalette::ToolTipBase));

    controls::FormaPrincipala->close();
    // The connection globals would carry over into later tests, so they are emptied once the main
    // window is closed.
    data::DataEnvSocietate.reset();
    data::DataEnv::defaultInstance().setConnectionString(QString());
    // Deferred deletions wait for an event loop, and none runs here. Sending them by hand destroys
    // the closed window, which is what makes the global pointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(controls::FormaPrincipala.isNull());
}
