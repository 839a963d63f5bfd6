/*
 * Checks that renameToFreeName moves a finished file to the wanted name or, when that is taken, to
 * the first free one numbered from _2 before the extension. Each case works in a fresh temporary
 * folder and gives the old files and the finished one different bytes, so the content tells which
 * file ended up under which name.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "platform/FileSafety.h"
#include "support/FileChecks.h"

namespace {

void writeNamedFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A finished file takes the first name no file has; the files that had the names keep their
// content.
TEST(RenameToFreeName, TakesTheFirstNameNoFileHasAndReplacesNone) {
    // With copie.mdb and copie_3.mdb taken, the gap at copie_2.mdb is filled. In the dated name
    // only the last dot starts the extension, so _2 goes after 05.12.
    const struct {
        std::vector<const char*> taken;
        const char* target;
        const char* given;
    } cases[] = {
        {{}, "copie.mdb", "copie.mdb"},
        {{"copie.mdb"}, "copie.mdb", "copie_2.mdb"},
        {{"copie.mdb", "copie_2.mdb"}, "copie.mdb", "copie_3.mdb"},
        {{"copie.mdb", "copie_3.mdb"}, "copie.mdb", "copie_2.mdb"},
        {{"A.B_Tavelo01_15.12.2026_05.12.mdb"},
         "A.B_Tavelo01_15.12.2026_05.12.mdb",
         "A.B_Tavelo01_15.12.2026_05.12_2.mdb"},
        {{"copie"}, "copie", "copie_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const QTemporaryDir dir;
        for (const char* name : c.taken) writeNamedFile(dir.filePath(QLatin1String(name)), "vechi");
        const QString finished = dir.filePath(QStringLiteral(".in-lucru"));
        writeNamedFile(finished, "nou");

        EXPECT_EQ(
            platform::files::renameToFreeName(finished, dir.filePath(QLatin1String(c.target))),
            dir.filePath(QLatin1String(c.given)));

        EXPECT_FALSE(QFile::exists(finished));
        EXPECT_EQ(testsupport::fileBytes(dir.filePath(QLatin1String(c.given))), "nou");
        for (const char* name : c.taken)
            EXPECT_EQ(testsupport::fileBytes(dir.filePath(QLatin1String(name))), "vechi");
    }
}

}  // namespace
