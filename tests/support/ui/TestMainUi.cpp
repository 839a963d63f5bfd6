#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "controls/ui/ProgramUi.h"
#include "support/ui/WindowFit.h"

namespace {

// The offscreen platform with one screen of kScreenSize, described in a file of `folder`.
QByteArray offscreenPlatform(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("offscreen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return "offscreen";
    file.write(QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, )"
                              R"("height": %2, "logicalDpi": 96}]})")
                   .arg(testsupport::kScreenSize.width())
                   .arg(testsupport::kScreenSize.height())
                   .toUtf8());
    return "offscreen:configfile=" + path.toUtf8();
}

}  // namespace

// The main of the window tests: the program's windows set up as at start-up, on a screen of
// kScreenSize.
int main(int argc, char** argv) {
    // Settings go to a folder of this run, never to the user's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", offscreenPlatform(config));
    QApplication app(argc, argv);
    const controls::ProgramUi programUi;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
