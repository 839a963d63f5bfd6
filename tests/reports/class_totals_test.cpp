#include <gtest/gtest.h>

#include <QFont>

#include "controls/RecordsetModel.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "reports/ClassTotals.h"
#include "support/TempCompany.h"

using platform::db::Connection;
using platform::db::Recordset;
using reports::ClassTotalsOrder;

namespace {

struct Line {
    QString account;
    double sinD;
    double sinC;
    QString title = QStringLiteral("T");
};

class ClassTotals : public ::testing::Test {
protected:
    ClassTotals() : db(company.path()) {}

    // A synthetic balance as the query gives it: SinD and SinC as given, RcD..SC 1 to 6.
    Recordset balance(const std::vector<Line>& lines) {
        QStringList rows;
        platform::db::Params params;
        for (const Line& line : lines) {
            rows << QStringLiteral("(?, ?, ?, 1, 2, 3, 4, 5, 6, ?)");
            params.insert(params.end(), {line.account, line.sinD, line.sinC, line.title});
        }
        return db.query(QStringLiteral("SELECT column1 AS Cont, column2 AS SinD, column3 AS SinC, "
                                       "column4 AS RcD, column5 AS RcC, column6 AS TD, "
                                       "column7 AS TC, column8 AS SD, column9 AS SC, "
                                       "column10 AS Titlu FROM (VALUES %1)")
                            .arg(rows.join(QLatin1Char(','))),
                        params);
    }

    Recordset write(const std::vector<Line>& lines, const QString& user = QStringLiteral("ana"),
                    ClassTotalsOrder order = ClassTotalsOrder::Written) {
        Recordset rows = balance(lines);
        return reports::writeClassTotals(db, user, rows, order);
    }

    // "CONT|SinD|SinC|TOTAL" of each row, a Null as nothing.
    static QStringList shown(Recordset& rows) {
        QStringList result;
        const auto text = [&](const QString& field) {
            return rows[field].isNull() ? QString() : rows[field].toText();
        };
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            result << QStringList{text(QStringLiteral("CONT")), text(QStringLiteral("SinD")),
                                  text(QStringLiteral("SinC")), text(reports::kTotalRowField)}
                          .join(QLatin1Char('|'));
        return result;
    }

    QStringList table() {
        Recordset rows =
            db.query(QStringLiteral("SELECT CONT || '|' || printf('%g', COL1) || '|' || UTILIZATOR "
                                    "FROM tmp_Balanta ORDER BY rowid"));
        QStringList result;
        for (; !rows.eof(); rows.moveNext()) result << rows.value(0).toText();
        return result;
    }

    testsupport::TempCompany company;
    Connection db;
};

const std::vector<Line> kTwoClasses = {
    {QStringLiteral("101"), 100, 0},  {QStringLiteral("105"), 0, 30},
    {QStringLiteral("121"), 7, 0},    {QStringLiteral("401"), 0, 9},
    {QStringLiteral("404"), 100, 30},
};

}  // namespace

// Totals follow their accounts in the order written and lead them ordered by CONT; every total
// is the plain sum of its accounts (100 and 30 stay 100 and 30, not netted to 70 and 0), whether
// it is written at a change of subclass or class or after the last row.
TEST_F(ClassTotals, TotalsFollowTheirAccountsWithPlainSums) {
    Recordset written = write(kTwoClasses);
    EXPECT_EQ(shown(written), (QStringList{"101 |100|0|0", "105 |0|30|0", "10|100|30|-1",
                                           "121 |7|0|0", "12|7|0|-1", "1|107|30|-1", "401 |0|9|0",
                                           "404 |100|30|0", "40|100|39|-1", "4|100|39|-1"}));

    Recordset byAccount = write(kTwoClasses, QStringLiteral("ana"), ClassTotalsOrder::ByAccount);
    EXPECT_EQ(
        shown(byAccount),
        (QStringList{"1|107|30|-1", "10|100|30|-1", "101 |100|0|0", "105 |0|30|0", "12|7|0|-1",
                     "121 |7|0|0", "4|100|39|-1", "40|100|39|-1", "401 |0|9|0", "404 |100|30|0"}));
    byAccount.moveFirst();
    EXPECT_EQ(byAccount[QStringLiteral("TITLU")].toText(),
              QStringLiteral("Conturi de capitaluri, provizioane, împrumuturi şi datorii "
                             "asimilate"));
    for (const QString field : {"RcD", "RcC", "TD", "TC", "SD", "SC"})
        EXPECT_EQ(byAccount[field].toDouble(), 3 * (byAccount.fieldIndex(field) - 2))
            << field.toStdString();
}

// Codes the chart does not hold are titled "TOTAL SUBCLASA" / "TOTAL CLASA"; a quote in a title
// is written as it is; a Null amount stays Null in its row and counts 0 in the sums.
TEST_F(ClassTotals, MissingTitlesQuotesAndNullAmounts) {
    db.execute(QStringLiteral("DELETE FROM vu_PC WHERE CONT IN ('7', '70')"));
    Recordset input = db.query(
        QStringLiteral("SELECT '701' AS Cont, NULL, 5, 1, 2, 3, 4, 5, 6, 'Venituri d''azi' "
                       "UNION ALL SELECT '704', 10, NULL, 1, 2, 3, 4, 5, 6, 'X'"));
    Recordset rows =
        reports::writeClassTotals(db, QStringLiteral("ana"), input, ClassTotalsOrder::Written);
    EXPECT_EQ(shown(rows), (QStringList{"701 ||5|0", "704 |10||0", "70|10|5|-1", "7|10|5|-1"}));
    QStringList titles;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        titles << rows[QStringLiteral("TITLU")].toText();
    EXPECT_EQ(titles, (QStringList{"Venituri d'azi", "X", "TOTAL SUBCLASA 70", "TOTAL CLASA 7"}));
}

// A run replaces the rows of its user, whatever the letter case of the name, and no other's;
// a failure halfway leaves the table as it was.
TEST_F(ClassTotals, ReplacesTheUsersRowsOrNothing) {
    write({{QStringLiteral("512"), 1, 0}}, QStringLiteral("Bogdan"));
    write({{QStringLiteral("101"), 2, 0}}, QStringLiteral("ana"));
    write({{QStringLiteral("401"), 3, 0}}, QStringLiteral("ANA"));
    const QStringList before = table();
    EXPECT_EQ(before, (QStringList{"512 |1|BOGDAN", "51|1|BOGDAN", "5|1|BOGDAN", "401 |3|ANA",
                                   "40|3|ANA", "4|3|ANA"}));
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tmp_Balanta "
                       "WHEN NEW.CONT = '12' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(write(kTwoClasses, QStringLiteral("Ana")), platform::Error);
    EXPECT_EQ(table(), before);
}

// Read into the grid model, the total rows are bold and the footer sums take the account rows
// alone; without the flag every row counts and none is bold.
TEST_F(ClassTotals, TheGridModelBoldsTotalsAndSumsAccounts) {
    controls::RecordsetModel model;
    model.setColumns({{QStringLiteral("CONT")}, {QStringLiteral("SinD")}});
    model.setTotalRowField(reports::kTotalRowField);
    model.setRecordset(write({{QStringLiteral("101"), 100, 0}}, QStringLiteral("ana"),
                             ClassTotalsOrder::ByAccount));
    ASSERT_EQ(model.rowCount(), 3);
    const auto bold = [&](int row) {
        return model.index(row, 0).data(Qt::FontRole).value<QFont>().bold();
    };
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("101 "));
    EXPECT_TRUE(bold(0));
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(2));
    EXPECT_EQ(model.columnSum(1), 100);

    Recordset plain = db.query(QStringLiteral(
        "SELECT '10' AS Cont, 4.5 AS SinD UNION ALL SELECT '1', NULL UNION ALL SELECT '101', 1"));
    controls::RecordsetModel analytic;
    analytic.setTotalRowField(reports::kTotalRowField);
    analytic.setRecordset(std::move(plain));
    EXPECT_FALSE(analytic.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(analytic.columnSum(1), 5.5);
}
