#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "controls/ui/ProgramDialogs.h"
#include "platform/Dialogs.h"

// The main of the window tests: the program's dialogs installed as at start-up.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings go to a folder of this run, never to the user's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    controls::ProgramDialogs dialogs;
    platform::Dialogs::instance().setBackend(&dialogs);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    platform::Dialogs::instance().setBackend(nullptr);
    return result;
}
