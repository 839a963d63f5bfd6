/*
 * Starts the application and enters the event loop only if controls::FormaPrincipala is set once
 * PornireAplicatie returns; otherwise the process ends with 0.
 */
#include <QApplication>

#include "app/ui/PornireAplicatie.h"
#include "controls/ui/ProgramUi.h"
#include "controls/ui/ProgramWindow.h"
#include "platform/AppInfo.h"
#include "platform/Memory.h"

int main(int argc, char** argv) {
    platform::keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::productName());
    const controls::ProgramUi programUi;
    app::PornireAplicatie();
    return controls::FormaPrincipala ? app.exec() : 0;
}
