/*
 * Runs stageNote against a temporary company and reads vu_Div and vu_Div2 back with plain SQL,
 * joined into one string per query. One test starts from an existing header to see which columns
 * are replaced, the other wraps the call in an outer transaction to see that nothing outlives it.
 * Both pass the same two lines.
 */
#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "support/TableRows.h"
#include "support/TempCompany.h"
#include "vouchers/StagedNote.h"

using vouchers::StagedLine;

namespace {

class StagedNote : public ::testing::Test {
protected:
    void SetUp() override { db.open(company.path()); }

    QString rows(const QString& sql) {
        return testsupport::tableRows(db, sql).join(QStringLiteral("; "));
    }

    // Declared before db so that the company exists when SetUp opens its path, and outlives the
    // connection on destruction.
    testsupport::TempCompany company;
    platform::db::Connection db;
};

// Numbers 1 and 3 leave a gap on purpose of the check: the lines must keep the numbers given, not
// be renumbered. The first has no partner, name or reference, the second has all three.
const std::vector<StagedLine> kLines = {
    {1, QStringLiteral("4427"), QStringLiteral("INCHIDERE T.V.A"), 19, 0, {}, {}, {}},
    {3, QStringLiteral("4111"), QStringLiteral("EUR REEVALUARE 4,9875"), 0, 2.5, 7,
     QStringLiteral("Alfa"), QStringLiteral("F1")},
};

}  // namespace

// The lines join the user's voucher; the header is rewritten but for the user's due date and
// VAT-on-collection flag.
TEST_F(StagedNote, AppendsLinesAndKeepsTheUsersDueDate) {
    // Every column gets a value unlike the one stageNote writes, so a column left untouched shows
    // up in the comparison.
    db.execute(
        QStringLiteral("INSERT INTO vu_Div2 (JURNAL, DOC, CODVAL, CURS, DATADOC, DATASCAD, "
                       "UserName, TVAINC) VALUES ('BA', 'X', 'EUR', 4.9, '2024-01-05', "
                       "'2024-03-01', 'ana', -1)"));
    vouchers::stageNote(db, QStringLiteral("ana"), kLines, QStringLiteral("NOTA T.V.A."),
                        QDate(2024, 2, 29));
    EXPECT_EQ(rows(QStringLiteral("SELECT NRLINIE, CONT, EXPL, PLATA, INCASARE, TERT, NUMETERT, "
                                  "MARCA, UserName FROM vu_Div ORDER BY NRLINIE")),
              QStringLiteral("1|4427|INCHIDERE T.V.A|19|0||||ana; "
                             "3|4111|EUR REEVALUARE 4,9875|0|2,5|7|Alfa|F1|ana"));
    // BA, X, EUR, 4.9 and 5 January give way to OD, the note's title, LEI, 0 and the note's date;
    // 1 March and -1 stay from the insert above.
    EXPECT_EQ(rows(QStringLiteral("SELECT JURNAL, DOC, CODVAL, CURS, DATADOC, DATASCAD, TVAINC "
                                  "FROM vu_Div2")),
              QStringLiteral("OD|NOTA T.V.A.|LEI|0|29.02.2024|01.03.2024|-1"));
}

// Staged inside the caller's transaction, the note goes when the caller rolls back.
TEST_F(StagedNote, NestsInTheCallersTransaction) {
    {
        // No commit follows, so the end of the scope rolls back; had stageNote committed by
        // itself, the counts below would not be 0.
        platform::db::Transaction outer(db);
        vouchers::stageNote(db, QStringLiteral("ana"), kLines, QStringLiteral("REEVALUARE"),
                            QDate(2024, 12, 31));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM vu_Div")), QStringLiteral("0"));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM vu_Div2")), QStringLiteral("0"));
}
