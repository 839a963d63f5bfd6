#include <gtest/gtest.h>

#include <QStringList>

#include "data/DataEnv.h"
#include "ledger/LedgerQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "reports/BalanceQuery.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"

namespace {

// January 2024: the year reopening's note on 01.01 and a client's cash receipt typed on 15.01
// under the same document; bank lines on 20.01 and 25.01. Partner 1 is ALFA SRL.
//   note  journal  date   account  debit  credit  partner  DOC
//   1     OD       01.01  5121     1000                    REDESCHIDERE
//   1     OD       01.01  4111      400            1       REDESCHIDERE
//   1     OD       01.01  1012             1400            REDESCHIDERE
//   2     CA       15.01  5311      300                    REDESCHIDERE
//   2     CA       15.01  4111             300     1       REDESCHIDERE
//   3     BA       20.01  401        50                    OP3
//   3     BA       20.01  5121              50             OP3
//   4     BA       25.01  5121       70                    OP4
//   4     BA       25.01  4111              70     1       OP4
class OpeningNote : public ::testing::Test {
protected:
    OpeningNote() : db(logged.company.path()) {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP, FEL) VALUES ('BA', 'BANCA', '5121', 'B', "
            "0), ('CA', 'CASA', '5311', 'R', 0)"));
        db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL')"));
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, TERT, DOC, "
            "COD) VALUES "
            "(1, 1, 'OD', '2024-01-01', '5121', 1000, 0, NULL, 'REDESCHIDERE', 'LEI'),"
            "(1, 2, 'OD', '2024-01-01', '4111', 400, 0, 1, 'REDESCHIDERE', 'LEI'),"
            "(1, 3, 'OD', '2024-01-01', '1012', 0, 1400, NULL, 'REDESCHIDERE', 'LEI'),"
            "(2, 1, 'CA', '2024-01-15', '5311', 300, 0, NULL, 'REDESCHIDERE', 'LEI'),"
            "(2, 2, 'CA', '2024-01-15', '4111', 0, 300, 1, 'REDESCHIDERE', 'LEI'),"
            "(3, 1, 'BA', '2024-01-20', '401', 50, 0, NULL, 'OP3', 'LEI'),"
            "(3, 2, 'BA', '2024-01-20', '5121', 0, 50, NULL, 'OP3', 'LEI'),"
            "(4, 1, 'BA', '2024-01-25', '5121', 70, 0, NULL, 'OP4', 'LEI'),"
            "(4, 2, 'BA', '2024-01-25', '4111', 0, 70, 1, 'OP4', 'LEI')"));
    }

    // The first five fields of the balance's rows: the key, the first pair and the movement.
    QStringList balance(const QDate& start, const QDate& end, bool openingBalances, bool partners) {
        reports::BalanceQuery q;
        q.openingBalances = openingBalances;
        q.partners = partners;
        q.root = QStringLiteral("4111");
        q.groupingLength = 16;
        q.lowerAccount = QStringLiteral("0");
        q.upperAccount = QStringLiteral("9ZZZZZZZZZZZZZZZ");
        q.start = start;
        q.end = end;
        QStringList rows;
        for (platform::db::Recordset r = reports::balanceRows(db, q); !r.eof(); r.moveNext()) {
            QStringList fields{r.value(0).toText()};
            for (int f = 1; f < 5; ++f) fields << QString::number(r.value(f).toDouble());
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The general ledger's groups as the balance's rows: before the period (the sums up to the
    // end less the period's lines), then the period's lines.
    static QStringList ledgerGroups(const QDate& start, const QDate& end) {
        ledger::LedgerQueryRequest request;
        request.family = ledger::LedgerFamily::Accounts;
        request.lower = QStringLiteral("0");
        request.upper = QStringLiteral("9ZZZZZZZZZZZZZZZ");
        request.currency = QStringLiteral("LEI");
        request.start = start;
        request.end = end;
        const data::ShapedStart opened = ledger::openLedger(request);
        const platform::db::ShapedRecordset& groups = opened.first;
        QStringList rows;
        for (std::int64_t g = 0; g < groups.recordCount(); ++g) {
            const auto amount = [&](const char* name) {
                return groups.valueAt(g, groups.fieldIndex(QLatin1String(name))).toDouble();
            };
            rows << QStringList{groups.valueAt(g, groups.fieldIndex(QStringLiteral("CONT")))
                                    .toText(),
                                QString::number(amount("DEBITCUMULI") - amount("RCD")),
                                QString::number(amount("CREDITCUMULI") - amount("RCC")),
                                QString::number(amount("RCD")), QString::number(amount("RCC"))}
                        .join(QLatin1Char('|'));
        }
        return rows;
    }

    testsupport::LoggedInCompany logged;
    platform::db::Connection db;
};

// The opening note is the reopening's lines of the period's first day, or of the days before it;
// the receipt typed under the same document on 15.01 is movement of its day: the trial balance
// in either form of its first pair, the general ledger and the journal register agree, over
// January and over periods cut inside it.
TEST_F(OpeningNote, IsTheSameInTheBalanceTheLedgerAndTheRegister) {
    const QStringList january = {"1012|0|1400|0|0", "401|0|0|50|0", "4111|400|0|0|370",
                                 "5121|1000|0|70|50", "5311|0|0|300|0"};
    const struct {
        const char* what;
        QDate start, end;
        QStringList accounts;  // account|opening debit|credit|movement debit|credit
        QString partner;       // ALFA SRL's row in the clients' balance
    } cases[] = {
        {"January", QDate(2024, 1, 1), QDate(2024, 1, 31), january, "1|400|0|0|370"},
        {"from inside January", QDate(2024, 1, 10), QDate(2024, 1, 31), january, "1|400|0|0|370"},
        {"up to a day inside January",
         QDate(2024, 1, 1),
         QDate(2024, 1, 20),
         {"1012|0|1400|0|0", "401|0|0|50|0", "4111|400|0|0|300", "5121|1000|0|0|50",
          "5311|0|0|300|0"},
         "1|400|0|0|300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool openingBalances : {true, false}) {
            EXPECT_EQ(balance(c.start, c.end, openingBalances, false), c.accounts);
            EXPECT_EQ(balance(c.start, c.end, openingBalances, true), QStringList{c.partner});
        }
        // The ledger lists the accounts with lines in the period.
        QStringList moved = c.accounts;
        moved.removeIf([](const QString& row) { return row.endsWith(QLatin1String("|0|0")); });
        EXPECT_EQ(ledgerGroups(c.start, c.end), moved);
    }

    // January's register: the opening note's journal sums the opening balances, the others the
    // movement.
    data::DataEnv env;
    env.setConnectionString(testsupport::connectionText(logged.company.path()));
    env.run(QStringLiteral("RJ"), {QDate(2024, 1, 1), QDate(2024, 1, 31)});
    QStringList journals;
    for (platform::db::Recordset& r = env.rs(QStringLiteral("RJ")); !r.eof(); r.moveNext())
        journals << QStringList{r.value(QStringLiteral("COD")).toText(),
                                QString::number(r.value(QStringLiteral("TDEBIT")).toDouble()),
                                QString::number(r.value(QStringLiteral("TCREDIT")).toDouble())}
                        .join(QLatin1Char('|'));
    EXPECT_EQ(journals, (QStringList{"BA|120|120", "CA|300|300", "OD|1400|1400"}));
}

}  // namespace
