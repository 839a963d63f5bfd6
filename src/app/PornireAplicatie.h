#pragma once

#include <QColor>
#include <QPointer>

#include "app/frmMain.h"

namespace app {

// The system's tooltip background colour, read at start-up.
extern QColor CuloareInfoFundal;
// The one main window, made by the start-up after a successful login.
extern QPointer<frmMain> FormaPrincipala;

// The program's start: the splash for two seconds (none when DURESKA_NO_SPLASH_WAIT is set),
// the login window, then the Data Environment on the chosen company and the main window.
// Without a successful login no main window is made and FormaPrincipala stays null.
void PornireAplicatie();

}  // namespace app
