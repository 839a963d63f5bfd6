/*
 * Checks writeWindows1250 by reading the file back as raw bytes: what characters and line ends
 * become, and that a failed write raises an error and leaves the folder as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/AnsiText.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "support/ReadOnlyFolder.h"

using namespace platform;

TEST(Windows1250, WritesEachCharacterAsTheCodePageHoldsIt) {
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // A lone \n becomes \r\n, while an existing pair is not doubled. Comma-below and cedilla
    // letters share a byte. A character outside the code page becomes one question mark, even the
    // emoji, which takes two UTF-16 units.
    const Case cases[] = {
        {QString(), QByteArray()},
        {QStringLiteral("100,C,03\n"), QByteArray("100,C,03\r\n")},
        {QStringLiteral("a\r\nb\n\nc"), QByteArray("a\r\nb\r\n\r\nc")},
        {QStringLiteral("ș ț Ș Ț"), QByteArray("\xBA \xFE \xAA \xDE")},
        {QStringLiteral("ş ţ Ş Ţ"), QByteArray("\xBA \xFE \xAA \xDE")},
        {QStringLiteral("ăâîĂÂÎ €„”"), QByteArray("\xE3\xE2\xEE\xC3\xC2\xCE \x80\x84\x94")},
        {QStringLiteral("s\u0326a\u0306"), QByteArray("\xBA\xE3")},  // decomposed ș and ă
        {QStringLiteral("Ω日 😀."), QByteArray("?? ?.")},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("100.txt"));
    // The cases overwrite one file, so bytes left from a longer earlier text would show.
    for (const Case& c : cases) {
        writeWindows1250(path, c.text);
        EXPECT_EQ(files::readWholeFile(path), c.bytes) << c.text.toStdString();
    }
}

TEST(Windows1250, AFailedWriteLeavesTheEarlierFileAndNoTemporaryFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("100.txt"));
    writeWindows1250(path, QStringLiteral("inainte"));
    const testsupport::ReadOnlyFolder readOnly(folder.path());
    try {
        writeWindows1250(path, QStringLiteral("dupa"));
        ADD_FAILURE() << "written into a read-only folder";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kErrFileAccess);
        EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
    }
    EXPECT_EQ(files::readWholeFile(path), QByteArray("inainte"));
    // Hidden files are listed too, so a leftover temporary file with a dot name would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("100.txt")});
}
