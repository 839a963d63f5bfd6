#include <QApplication>

#include "app/PornireAplicatie.h"
#include "platform/AppInfo.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::productName());
    app::PornireAplicatie();
    if (!app::FormaPrincipala) return 0;
    return app.exec();
}
