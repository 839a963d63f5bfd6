#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/RomanianLanguage.h"

// The main of the logic tests: no widgets, no dialog on the screen (a test that asks a
// question without a scripted responder fails), the locale the program runs with.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings go to a folder of this run, never to the user's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QGuiApplication app(argc, argv);
    platform::installRomanian();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
