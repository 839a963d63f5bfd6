#include <gtest/gtest.h>

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/QStringPrint.h"
#include "support/TempCompany.h"

using platform::db::Connection;

// The statement forms a new company file starts with, as the template seeds them.
namespace {

class SeededForms : public ::testing::Test {
protected:
    QStringList rows(const QString& sql, const platform::db::Params& params = {}) {
        QStringList result;
        for (auto rs = db.query(sql, params); !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.fieldCount(); ++i)
                fields << (rs.value(i).isNull() ? QStringLiteral("NULL") : rs.value(i).toText());
            result << fields.join(QLatin1Char('|'));
        }
        return result;
    }
    // The row's account links as "account kind sign", in account order.
    QString accounts(int code, int row) {
        return rows(QStringLiteral(
                        "SELECT c.Cont || ' ' || c.Tip || CASE c.IsPlus WHEN 0 THEN '-' ELSE '+' "
                        "END FROM \"Randuri - Conturi\" c JOIN VU_FROW r ON r.ID_Row = "
                        "c.ID_ParentROW WHERE r.CODE = ? AND r.NRow = ? AND c.ID_Book = r.CODE "
                        "ORDER BY c.Cont"),
                    {code, row})
            .join(QLatin1Char(','));
    }
    // The total's direct links as "row sign", in the order written.
    QString directLinks(int code, int row) {
        return rows(QStringLiteral(
                        "SELECT COALESCE(c.NRow, '35a') || CASE l.IsPlus WHEN 0 THEN '-' ELSE '+' "
                        "END FROM \"Randuri - Randuri\" l JOIN VU_FROW p ON p.ID_Row = "
                        "l.ID_ParentROW JOIN VU_FROW c ON c.ID_Row = l.ID_ChildROW WHERE p.CODE = "
                        "? AND p.NRow = ? AND l.IsDerivat = 0 AND l.RowSource IS NULL ORDER BY "
                        "l.rowid"),
                    {code, row})
            .join(QLatin1Char(' '));
    }

    testsupport::TempCompany company;
    Connection db{company.path()};
};

}  // namespace

TEST_F(SeededForms, RowsFollowTheLayoutsInOrder) {
    EXPECT_EQ(rows(QStringLiteral("SELECT CODE, FORM FROM VU_FLST ORDER BY CODE")),
              (QStringList{"10|Bilant", "20|Cont de profit si pierdere"}));
    const struct {
        int code;
        const char* counts;  // rows, numbered, totals, details, headings, first and last NRow_INT
    } cases[] = {{10, "119|103|22|82|15|1|119"}, {20, "74|70|21|49|4|1|74"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(rows(QStringLiteral("SELECT count(*), count(NRow), SUM(TRow = 'T'), "
                                      "SUM(TRow = 'D'), SUM(TRow IS NULL), min(NRow_INT), "
                                      "max(NRow_INT) FROM VU_FROW WHERE CODE = ?"),
                       {c.code}),
                  QStringList{QString::fromLatin1(c.counts)});
        // Headings and totals in bold, the other rows plain.
        EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM VU_FROW WHERE CODE = ? AND "
                                      "((COALESCE(TRow, 'T') = 'T') <> (DROW IS NULL OR "
                                      "DROW_BOLD IS NOT NULL))"),
                       {c.code}),
                  QStringList{"0"});
    }
    // 35a has no number and stands between 35 and 36; a heading has neither number nor type.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT NRow, TRow, DROW_BOLD, substr(DROW, 1, 12) FROM VU_FROW "
                            "WHERE CODE = 10 AND NRow_INT BETWEEN 41 AND 45 ORDER BY "
                            "NRow_INT")),
        (QStringList{"34|D|NULL|4. Alte crea", "35|D|NULL|5. Capital s", "NULL|D|NULL|6. Creanţe r",
                     "36|T|TOTAL|NULL", "NULL|NULL|III. INVESTIŢII PE TERMEN SCURT|NULL"}));
}

// Each code stands for every chart account beginning with it; a side mark, a balance-dependent
// row or the form's signs give the kind and the sign.
TEST_F(SeededForms, AccountTermsBecomeLinksOverTheChart) {
    const struct {
        int code;
        int row;
        const char* links;
    } cases[] = {
        {10, 1, "201 +,2801 +"},
        {10, 34,
         "425 +,4282 +,431 D+,4311 D+,4312 D+,4313 D+,4314 D+,4315 D+,4316 D+,4318 D+,436 D+,"
         "437 D+,4371 D+,4372 D+,4382 +,441 D+,4411 D+,4415 D+,4418 D+,4424 +,4428 D+,444 D+,"
         "445 +,4451 +,4452 +,4458 +,446 D+,447 D+,4482 +,4582 +,461 +,4662 +,473 D+,496 +,"
         "5187 +"},
        {10, 35, "456 D+"},
        {10, 45, "161 -,1614 -,1615 -,1617 -,1618 -,1681 -,169 -,1691 -,1692 -"},
        {10, 52,
         "1623 -,1626 -,167 -,1687 -,2695 -,421 -,423 -,424 -,426 -,427 -,4281 -,431 C+,4311 C+,"
         "4312 C+,4313 C+,4314 C+,4315 C+,4316 C+,4318 C+,436 C+,437 C+,4371 C+,4372 C+,4381 -,"
         "441 C+,4411 C+,4415 C+,4418 C+,4423 -,4428 C+,444 C+,446 C+,447 C+,4481 -,455 -,4551 -,"
         "4558 -,456 C+,457 -,4581 -,462 -,4661 -,473 C+,509 -,5091 -,5092 -,5186 -,5193 -,"
         "5194 -,5195 -,5196 -,5197 -"},
        {10, 92, "109 +,1091 +,1092 +,1095 +"},
        {10, 95, "117 C+,1171 C+,1172 C+,1173 C+,1174 C+,1175 C+,1176 C+"},
        {10, 96, "117 D+,1171 D+,1172 D+,1173 D+,1174 D+,1175 D+,1176 D+"},
        {10, 97, "121 C+"},
        {10, 98, "121 D+"},
        // Accounts named again after their first row stay there: 495 on row 32; the rows left
        // out take their share by manual correction.
        {10, 33, "453 D+,4531 D+,4538 D+"},
        {10, 44, ""},
        {10, 56, ""},
        {10, 63, ""},
        {20, 2, "701 -,7015 -,7017 -,7018 -,702 -,703 -,704 -,705 -,706 -,708 -"},
        {20, 4, "709 +"},
        {20, 7, "711 C+,712 C+"},
        {20, 8, "711 D+,712 D+"},
        {20, 21, "609 -"},
        {20, 29, "654 +,6814 +"},
        // A "din care" row keeps the accounts of the row above it.
        {20, 15, "7584 -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 rd.%2").arg(c.code).arg(c.row).toStdString());
        EXPECT_EQ(accounts(c.code, c.row), QString::fromLatin1(c.links));
    }
    // Row 28's part of 4428 goes to the receivables' debit side only.
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM \"Randuri - Conturi\" c JOIN VU_FROW r ON "
                                  "r.ID_Row = c.ID_ParentROW WHERE r.CODE = 10 AND r.NRow = 28 AND "
                                  "c.Cont LIKE '442%'")),
              QStringList{"0"});
}

// No account is reached twice on one side but by the balance-dependent and "din care" rows; of
// the balance-sheet accounts only those closed by the VAT and transfers, and those no balance
// sheet row names, are left out; every account of the period's result is linked.
TEST_F(SeededForms, EachAccountHasOnePlace) {
    EXPECT_TRUE(rows(QStringLiteral(
                         "SELECT r.CODE, c.Cont, c.Tip FROM \"Randuri - Conturi\" c JOIN VU_FROW r "
                         "ON r.ID_Row = c.ID_ParentROW WHERE NOT ((r.CODE = 10 AND r.NRow IN (95, "
                         "96, 97, 98)) OR (r.CODE = 20 AND r.NRow IN (7, 8, 14, 15, 51))) GROUP BY "
                         "r.CODE, c.Cont, c.Tip HAVING count(*) > 1"))
                    .isEmpty());
    const QString unlinked = QStringLiteral(
        "SELECT p.CONT FROM vu_PC p WHERE length(p.CONT) >= 3 AND substr(p.CONT, 1, 1) BETWEEN ? "
        "AND ? AND NOT EXISTS (SELECT 1 FROM vu_PC q WHERE q.CONT LIKE p.CONT || '_%') AND NOT "
        "EXISTS (SELECT 1 FROM \"Randuri - Conturi\" c JOIN VU_FROW r ON r.ID_Row = "
        "c.ID_ParentROW WHERE r.CODE = ? AND c.Cont = p.CONT) ORDER BY p.CONT");
    EXPECT_EQ(rows(unlinked, {QStringLiteral("1"), QStringLiteral("5"), 10}),
              (QStringList{"1033", "1038", "107", "1081", "1082", "264", "266", "4426.11",
                           "4426.21", "4427.11", "4427.21", "467", "481", "482", "581"}));
    EXPECT_TRUE(rows(unlinked, {QStringLiteral("6"), QStringLiteral("7"), 20}).isEmpty());
}

TEST_F(SeededForms, TotalsLinkTheirRows) {
    EXPECT_EQ(directLinks(10, 36), QStringLiteral("31+ 32+ 33+ 34+ 35+ 35a+"));
    EXPECT_EQ(directLinks(10, 100),
              QStringLiteral("85+ 86+ 87+ 91+ 92- 93+ 94- 95+ 96- 97+ 98- 99-"));
    EXPECT_EQ(directLinks(20, 16), QStringLiteral("1+ 7+ 8- 9+ 10+ 11+ 12+ 13+"));
    // The net result links the gross result's rows once, not a pair's two opposite rows.
    EXPECT_EQ(directLinks(20, 69), QStringLiteral("62+ 63- 66- 67- 68-"));
    EXPECT_EQ(directLinks(20, 70), QStringLiteral("62- 63+ 66+ 67+ 68+"));
    // Only totals link rows, only details accounts, each of its own form.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT (SELECT count(*) FROM \"Randuri - Randuri\" l JOIN VU_FROW p ON p.ID_Row "
                  "= l.ID_ParentROW JOIN VU_FROW c ON c.ID_Row = l.ID_ChildROW WHERE "
                  "COALESCE(p.TRow, '') <> 'T' OR c.CODE <> p.CODE), (SELECT count(*) FROM "
                  "\"Randuri - Conturi\" a JOIN VU_FROW r ON r.ID_Row = a.ID_ParentROW WHERE "
                  "COALESCE(r.TRow, '') <> 'D' OR a.ID_Book <> r.CODE)")),
              QStringList{"0|0"});
    // No total adds a "din care" row.
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM \"Randuri - Randuri\" l JOIN VU_FROW c ON "
                                  "c.ID_Row = l.ID_ChildROW WHERE c.CODE = 20 AND c.NRow IN (14, "
                                  "15, 46, 48, 51, 57)")),
              QStringList{"0"});
}

// Beside its direct links, each total holds one derived record per path of two links or more to
// a row beneath it: the sign product along the path, the path's first row as the source.
TEST_F(SeededForms, EachTotalsRecordsAreItsPaths) {
    const QString paths = QStringLiteral(
        "WITH RECURSIVE direct AS (SELECT ID_ParentROW AS p, ID_ChildROW AS c, IsPlus <> 0 AS plus "
        "FROM \"Randuri - Randuri\" WHERE IsDerivat = 0 AND RowSource IS NULL), "
        "path(top, first, row, plus, depth) AS (SELECT p, c, c, plus, 1 FROM direct UNION ALL "
        "SELECT path.top, path.first, direct.c, path.plus = direct.plus, path.depth + 1 FROM path "
        "JOIN direct ON direct.p = path.row) "
        "SELECT top || '|' || row || '|' || plus || '|' || CASE depth WHEN 1 THEN 'direct' ELSE "
        "first END FROM path ORDER BY 1");
    const QString stored = QStringLiteral(
        "SELECT ID_ParentROW || '|' || ID_ChildROW || '|' || (IsPlus <> 0) || '|' || CASE "
        "IsDerivat WHEN 0 THEN COALESCE(RowSource, 'direct') WHEN -1 THEN RowSource ELSE 'flag ' "
        "|| IsDerivat END FROM \"Randuri - Randuri\" ORDER BY 1");
    const QStringList expected = rows(paths);
    EXPECT_EQ(rows(stored), expected);
    EXPECT_EQ(expected.size(), 688);
    // Form 20's operating expenses: rows 26 and 27 through 25, 27 subtracted.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT c.NRow, l.IsPlus, s.NRow FROM \"Randuri - Randuri\" l JOIN VU_FROW p ON "
                  "p.ID_Row = l.ID_ParentROW JOIN VU_FROW c ON c.ID_Row = l.ID_ChildROW JOIN "
                  "VU_FROW s ON s.ID_Row = l.RowSource WHERE p.CODE = 20 AND p.NRow = 42 AND "
                  "s.NRow = 25 ORDER BY c.NRow")),
              (QStringList{"26|-1|25", "27|0|25"}));
}

TEST_F(SeededForms, ProfitAndLossPairsShowPositiveValuesOnly) {
    EXPECT_EQ(rows(QStringLiteral("SELECT u.CODE, u.NRow, d.NRow FROM \"Randuri - Perechi\" p JOIN "
                                  "VU_FROW u ON u.ID_Row = p.ID_RowUnu JOIN VU_FROW d ON d.ID_Row "
                                  "= p.ID_RowDoi ORDER BY u.NRow")),
              (QStringList{"20|43|44", "20|60|61", "20|64|65", "20|69|70"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CODE, NRow, TRow FROM VU_FROW WHERE GetValoarePozitiva "
                                  "<> 0 ORDER BY CODE, NRow")),
              (QStringList{"20|43|T", "20|44|T", "20|60|T", "20|61|T", "20|64|T", "20|65|T",
                           "20|69|T", "20|70|T"}));
}
