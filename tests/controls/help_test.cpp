#include "controls/Help.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

// The help file is named in the program folder whether or not it is there, in the letter case
// it has there when it is.
TEST(Help, FileBesideTheProgramInAnyLetterCase) {
    QTemporaryDir programDir;
    qputenv("DURESKA_PROGRAM_DIR", programDir.path().toUtf8());
    const QString folder = programDir.path() + QLatin1Char('/');
    EXPECT_EQ(controls::helpFile(), folder + QStringLiteral("dureska.chm"));
    QFile help(folder + QStringLiteral("Dureska.CHM"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    EXPECT_EQ(controls::helpFile(), folder + QStringLiteral("Dureska.CHM"));
    qunsetenv("DURESKA_PROGRAM_DIR");
}

// Asking for help with no launcher installed is a fault of the program, and a launcher
// installed for a while leaves none behind.
TEST(Help, WithoutALauncherIsALogicError) {
    {
        int launched = 0;
        const controls::HelpLauncherScope counted([&launched](const QString&, int) { ++launched; });
        controls::showHelp();
        EXPECT_EQ(launched, 1);
    }
    EXPECT_THROW(controls::showHelp(), std::logic_error);
}

}  // namespace
