#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "controls/ui/ProgramUi.h"

// The main of the window tests: the program's windows set up as at start-up.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings go to a folder of this run, never to the user's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    const controls::ProgramUi programUi;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
