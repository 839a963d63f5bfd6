/*
 * Sends awkward texts through a whole exchange: lines and partners are written into a branch file,
 * exported to XML, read back as a Document and imported into a head office file. The texts are
 * then compared, as UTF-8, with what should arrive. Case i becomes note and partner i + 1 in the
 * branch, and the final query returns the imported lines in that same order, so the two lists are
 * walked in step.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "data/ExchangeFile.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/BranchExport.h"
#include "shell/HeadOfficeImport.h"
#include "support/LoggedInCompany.h"
#include "support/TempCompany.h"

using platform::db::Connection;

namespace {

// Partner names and line texts as people paste them, exported by branch 02 and imported by the
// head office: each arrives as it was typed, but with a blank for a character that XML cannot
// hold.
TEST(ExchangeText, OddTextsGoThroughExportAndImport) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // `text` is what the branch stores and `back` what the head office must hold. XML 1.0 excludes
    // U+000B, U+0001, NUL and U+FFFE, so those become blanks. A carriage return is allowed, but a
    // parser turns a raw one into a line feed, so "a\rb" survives only if it is written escaped.
    // The emoji takes two UTF-16 units, which must not be treated as two bad characters.
    const struct {
        QString text;
        QString back;
    } cases[] = {
        {QStringLiteral("a\x0B"
                        "b"),
         QStringLiteral("a b")},
        {QStringLiteral("a\x01"
                        "b"),
         QStringLiteral("a b")},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("a b")},
        {QStringLiteral("a") + QChar(0xFFFE) + QStringLiteral("b"), QStringLiteral("a b")},
        {QStringLiteral("a\rb"), QStringLiteral("a\rb")},
        {QStringLiteral("a\tb"), QStringLiteral("a\tb")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a&b<c>\"'"), QStringLiteral("a&b<c>\"'")},
        {QString::fromUtf8("ăâîșț ĂÂÎȘȚ"), QString::fromUtf8("ăâîșț ĂÂÎȘȚ")},
        {emoji, emoji},
    };
    testsupport::TempCompany centre{QStringLiteral("TaveloCT.mdb")};
    testsupport::TempCompany branch{QStringLiteral("Tavelo02.mdb")};
    Connection branchDb(branch.path());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int code = static_cast<int>(i) + 1;
        // The number in front keeps the names distinct: the first four texts all arrive as "a b",
        // but as "P1 a b" to "P4 a b".
        branchDb.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (?, ?)"),
                         {code, QStringLiteral("P%1 ").arg(code) + cases[i].text});
        // The second line balances the first, 1 debit against 1 credit, because the head office
        // takes only balanced notes. It has no partner, which keeps it out of the join below.
        branchDb.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, EXPL, "
                                        "DEBIT, CREDIT, TERT) VALUES (?, 1, '2026-03-10', '401', "
                                        "?, 1, 0, ?), (?, 2, '2026-03-10', '5311', NULL, 0, 1, "
                                        "NULL)"),
                         {code, cases[i].text, code, code});
    }
    platform::ScriptedResponder responder;
    // The period covers the lines' date, 10 March. The moment also gives the file its name, so the
    // read below must use this same request to find it.
    const shell::ExportRequest request{branch.folder(),
                                       QStringLiteral("02"),
                                       QDate(2026, 3, 1),
                                       QDate(2026, 3, 31),
                                       0,
                                       false,
                                       QDateTime(QDate(2026, 4, 1), QTime(10, 0))};
    ASSERT_TRUE(shell::GenerateXML(request, branchDb));
    const data::exchange::Document file =
        data::exchange::readFile(QDir(shell::exportFolder(branch.folder(), QStringLiteral("02")))
                                     .filePath(shell::exportFileName(request.moment)));

    // These globals point at the head office file during the import and are cleared afterwards, so
    // that later tests do not inherit them.
    data::StrConexiune = testsupport::connectionText(centre.path());
    data::NumeBazaDate = QStringLiteral("TaveloCT.mdb");
    Connection centreDb(centre.path());
    EXPECT_EQ(shell::HeadOfficeImport(centreDb, file).run(), shell::ImportOutcome::Imported);
    data::StrConexiune.clear();
    data::NumeBazaDate.clear();

    // Joining through TERT finds the partner under whatever code the head office gave it.
    auto lines = centreDb.query(
        QStringLiteral("SELECT l.EXPL, t.NUME FROM Vu_LINII l JOIN Vu_TER t ON t.COD = l.TERT "
                       "WHERE l.CodSucursala = '02' ORDER BY l.NDI"));
    for (std::size_t i = 0; i < std::size(cases); ++i, lines.moveNext()) {
        SCOPED_TRACE(cases[i].text.toStdString());
        // Stops before a value is read past the last row if a line did not arrive.
        ASSERT_FALSE(lines.eof());
        EXPECT_EQ(lines.value(0).toText().toUtf8(), cases[i].back.toUtf8());
        EXPECT_EQ(lines.value(1).toText().toUtf8(),
                  (QStringLiteral("P%1 ").arg(i + 1) + cases[i].back).toUtf8());
    }
    // A line left over here would mean that the import brought in more than was exported.
    EXPECT_TRUE(lines.eof());
}

}  // namespace
