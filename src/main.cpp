#include <QApplication>
#include <QMainWindow>

#include "app/PornireAplicatie.h"
#include "data/LoginState.h"
#include "platform/AppInfo.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::productName());
    app::PornireAplicatie();
    if (!data::FormaPrincipala) return 0;
    return app.exec();
}
