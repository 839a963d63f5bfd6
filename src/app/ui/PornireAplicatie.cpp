/*
 * Runs the program's start in a fixed order: defaults, splash, login, data environments, main
 * window. A confirmed login leaves its connection text in data::StrConexiune, which the default
 * environment and the company's own one both take, so neither can be set up earlier.
 */
#include "app/ui/PornireAplicatie.h"

#include <QEventLoop>
#include <QTimer>
#include <QToolTip>
#include <memory>

#include "app/ui/MainWindow.h"
#include "app/ui/frmLogin.h"
#include "app/ui/frmSplash.h"
#include "controls/ui/ProgramWindow.h"
#include "data/DataEnv.h"
#include "data/LoginState.h"
#include "platform/ui/WidgetDialogs.h"
#include "shell/ui/frmMain.h"

namespace app {

namespace {

constexpr int kSplashMilliseconds = 2000;

// Shows the splash for its time while the event loop keeps running.
void arataSplash() {
    frmSplash splash;
    splash.setCursor(Qt::BusyCursor);
    splash.show();
    splash.repaint();
    // Returning destroys the splash, a local object, so with the variable set it is gone at once.
    if (qEnvironmentVariableIsSet("DURESKA_NO_SPLASH_WAIT")) return;
    QEventLoop wait;
    QTimer::singleShot(kSplashMilliseconds, &wait, &QEventLoop::quit);
    wait.exec();
}

}  // namespace

void PornireAplicatie() {
    data::NrZecimale = 2;
    data::DenumireSocietateNoua = QStringLiteral("00");
    arataSplash();

    {
        // The inner block destroys the login window before the main window is made; a login that
        // was not confirmed leaves the environments untouched.
        frmLogin login;
        platform::execModal(login);
        if (!login.OK) return;
    }

    data::DataEnv::defaultInstance().setConnectionString(data::StrConexiune);
    data::DataEnvSocietate = std::make_unique<data::DataEnv>();
    data::DataEnvSocietate->setConnectionString(data::StrConexiune);

    controls::CuloareInfoFundal = QToolTip::palette().color(QPalette::ToolTipBase);

    controls::FormaPrincipala = makeMainWindow();
    controls::FormaPrincipala->show();
}

}  // namespace app
