/*
 * Checks the text that begins an audit line and the way lines reach the log file. The file test
 * moves through three settings of the databases folder: an existing one, none, and one that does
 * not exist. Both that setting and the current directory belong to the whole process, so they are
 * put back at the end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/Registry.h"
#include "journal/AuditLog.h"
#include "platform/Error.h"

namespace {

// A file that is absent or cannot be opened reads as empty, so the comparison fails instead of the
// helper.
QByteArray content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(AuditLog, LinesBeginWithDayTimeAndUser) {
    EXPECT_EQ(journal::auditLinePrefix(QDateTime(QDate(2026, 12, 10), QTime(14, 3, 11)),
                                       QStringLiteral("admin")),
              QStringLiteral("10.12.2026_14:03:11_admin"));
}

// The file is made by the first line and appended to by the next, in the databases folder, or
// in the current folder when none is set; a folder that cannot be written raises error 75.
TEST(AuditLog, AppendsToTheFileOfTheDatabasesFolder) {
    QTemporaryDir folder;
    const QString start = QDir::currentPath();
    data::SalveazaCaleBazeDate(folder.path() + QLatin1Char('/'));
    journal::appendAuditLine(
        QString::fromUtf8("10.12.2026_14:03:11_admin_Stergere NDI 1234_B01_OP15"));
    // The second call proves appending, and its non-ASCII letter proves that the text is written
    // as UTF-8.
    journal::appendAuditLine(QString::fromUtf8("ș"));
    EXPECT_EQ(content(folder.filePath(QStringLiteral("Dureska.txt"))),
              QByteArray("10.12.2026_14:03:11_admin_Stergere NDI 1234_B01_OP15\r\n") +
                  QString::fromUtf8("ș").toUtf8() + "\r\n");

    QTemporaryDir current;
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    data::SalveazaCaleBazeDate(QString());
    journal::appendAuditLine(QStringLiteral("x"));
    EXPECT_EQ(content(current.filePath(QStringLiteral("Dureska.txt"))), QByteArray("x\r\n"));

    data::SalveazaCaleBazeDate(folder.filePath(QStringLiteral("lipsa/")));
    try {
        journal::appendAuditLine(QStringLiteral("y"));
        // Records the failure without leaving the test, so the restoring lines below still run.
        ADD_FAILURE() << "wrote into a folder that does not exist";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::kErrFileAccess);
        EXPECT_TRUE(e.description().endsWith(QStringLiteral("lipsa/Dureska.txt")));
    }
    QDir::setCurrent(start);
    data::SalveazaCaleBazeDate(QString());
}
