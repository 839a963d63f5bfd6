#pragma once

namespace app {

// The program's start: the splash for two seconds (none when DURESKA_NO_SPLASH_WAIT is set),
// the login window, then the Data Environment on the chosen company and the main window.
// Without a successful login no main window is made and controls::FormaPrincipala stays null.
void PornireAplicatie();

}  // namespace app
