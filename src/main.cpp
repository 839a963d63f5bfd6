#include <QApplication>

#include "app/ui/PornireAplicatie.h"
#include "controls/ui/ProgramDialogs.h"
#include "controls/ui/ProgramWindow.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::productName());
    controls::ProgramDialogs dialogs;
    platform::Dialogs::instance().setBackend(&dialogs);
    app::PornireAplicatie();
    const int result = controls::FormaPrincipala ? app.exec() : 0;
    platform::Dialogs::instance().setBackend(nullptr);
    return result;
}
