/*
 * Stores a two-line voucher and its header on one connection, closes it by leaving the inner
 * scope, and checks on a second connection to the same path that lines, header and numbering
 * survive. Numbers come from LineCounters loaded before the lines are built. Loading the counters
 * again at the end shows that the next numbers follow from the stored rows.
 */
#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "vouchers/HeaderRow.h"
#include "vouchers/LineCounters.h"
#include "vouchers/WorkLines.h"

using namespace vouchers;

namespace {

// A voucher written, its handle closed, read back on a new handle as after a restart.
TEST(Reopen, VoucherComesBackAsLeft) {
    testsupport::LoggedInCompany login(QStringLiteral("ana"));
    {
        // The scope ends this connection before the second one opens; store is declared after db,
        // so it is destroyed first.
        platform::db::Connection db(login.company.path());
        LiniiDiverse store(db, QStringLiteral("ana"));
        LineCounters counters = LineCounters::load(db);
        LinieDiverse debit;
        debit.nrLinie = counters.iaNrLinie();
        debit.linRef = counters.iaLinRef();
        debit.cont = QStringLiteral("5121");
        debit.expl = QStringLiteral("Incasare");
        debit.plata = 150.25;
        debit.incasare = 0.0;
        store.adauga(debit);
        LinieDiverse credit;
        credit.nrLinie = counters.iaNrLinie();
        credit.linRef = counters.iaLinRef();
        credit.cont = QStringLiteral("4111");
        credit.tert = 3;
        credit.numeTert = QStringLiteral("Client SRL 11");
        credit.marca = QStringLiteral("F12");
        credit.plata = 0.0;
        credit.incasare = 150.25;
        credit.docExplicatie = QStringLiteral("OP 7");
        store.adauga(credit);
        SalvareDiv2(db, QStringLiteral("ana"),
                    {true, QString(), QStringLiteral("0"), QStringLiteral("OP 7"),
                     QStringLiteral("B01"), QDate(2026, 3, 2)});
    }
    platform::db::Connection db(login.company.path());
    // The name differs in case from the "ana" that wrote the lines, so the rows come back only if
    // users match regardless of case.
    LiniiDiverse store(db, QStringLiteral("ANA"));
    QStringList shown;
    for (auto rows = store.linii(); !rows.eof(); rows.moveNext()) {
        QStringList fields;
        for (const char* name : {"NRLINIE", "LINREF", "CONT", "EXPL", "TERT", "NUMETERT", "MARCA",
                                 "PLATA", "INCASARE", "DocExplicatie", "UserName"}) {
            // Null turns into an empty field here, so the expected text can't tell Null from an
            // empty string.
            const platform::Variant& value = rows[QString::fromLatin1(name)];
            fields << (value.isNull() ? QString() : value.toText());
        }
        shown << fields.join(QLatin1Char('|'));
    }
    EXPECT_EQ(shown, (QStringList{"1|1|5121|Incasare||||150,25|0||ana",
                                  "2|2|4111||3|Client SRL 11|F12|0|150,25|OP 7|ana"}));
    // The date passed in differs from the saved one; getting 2 March back shows that the stored
    // header wins over the argument.
    const std::optional<AntetDiverse> antet =
        citesteAntet(db, QStringLiteral("ana"), true, QDate(2026, 12, 1));
    // Stops the test on a missing header, since the checks below dereference the optional.
    ASSERT_TRUE(antet);
    EXPECT_TRUE(antet->lei);
    EXPECT_EQ(antet->doc, "OP 7");
    EXPECT_EQ(antet->jurnal, QStringLiteral("B01"));
    EXPECT_EQ(antet->dataInr, QDate(2026, 3, 2));
    const LineCounters counters = LineCounters::load(db);
    // The largest stored line and group are both 2, so a fresh load must continue at 3.
    EXPECT_EQ(counters.urmatorulNrLinie(), 3);
    EXPECT_EQ(counters.urmatorulLinRef(), 3);
}

}  // namespace
