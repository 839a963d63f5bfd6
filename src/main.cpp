#include <QApplication>
#include <QMainWindow>

#include "platform/AppInfo.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::productName());
    QMainWindow window;
    window.setWindowTitle(platform::productName());
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
