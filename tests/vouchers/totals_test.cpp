/*
 * Checks the voucher's arithmetic in two steps. Total turns the lines' debit and credit amounts
 * into two sums and two formatted balance texts, and soldare turns those texts into the side and
 * amount that balance a line. Both tests run a table of cases under SCOPED_TRACE, which names the
 * failing case.
 */
#include "vouchers/Totals.h"

#include <gtest/gtest.h>

#include "VoucherFixture.h"
#include "platform/Error.h"
#include "platform/db/Recordset.h"

using platform::Variant;
using namespace vouchers;

namespace {

using Totals = vouchertest::VoucherTest;

// The sums and the balancing boxes for lines of debit and credit amounts, Null as 0, each line
// taken to the ban as the posting keeps it.
TEST_F(Totals, SumsAndBalancingAmounts) {
    struct Case {
        const char* name;
        const char* values;  // rows of (PLATA, INCASARE)
        double debit, credit;
        // The texts name the side that needs the amount: soldD is filled when credits are larger,
        // soldC when debits are, and the other stays "0,00".
        const char* soldD;
        const char* soldC;
    };
    // Rounding comes before summing: 1.236 twice gives 1.24 + 1.24 = 2.48 and balances a credit of
    // 2.48, while the raw sum 2.472 would leave 0.01 on the debit side. Likewise 100.0004 becomes
    // 100.00, so no difference remains.
    const Case cases[] = {
        {"no line", nullptr, 0, 0, "0,00", "0,00"},
        {"debits 100, credits 60", "(40, 0), (60, 0), (0, 60)", 100, 60, "0,00", "40,00"},
        {"debits 60, credits 100", "(60, 0), (0, 100)", 60, 100, "40,00", "0,00"},
        {"balanced", "(75.5, 0), (0, 75.5)", 75.5, 75.5, "0,00", "0,00"},
        {"Null amounts", "(NULL, 5), (10, NULL)", 10, 5, "0,00", "5,00"},
        {"a difference below half a thousandth", "(100.0004, 0), (0, 100)", 100, 100, "0,00",
         "0,00"},
        {"each line to the ban", "(1.236, 0), (1.236, 0), (0, 2.48)", 2.48, 2.48, "0,00", "0,00"},
        {"thousands", "(1234.5, 0)", 1234.5, 0, "0,00", "1.234,50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The amounts go through a query so that Total gets Variants as a recordset yields them,
        // Null included. An empty VALUES list is not valid SQL, hence the WHERE 0 select for the
        // case without lines.
        const QString sql =
            c.values
                ? QStringLiteral("SELECT column1 AS PLATA, column2 AS INCASARE FROM (VALUES ") +
                      QString::fromLatin1(c.values) + QLatin1Char(')')
                : QStringLiteral("SELECT 0 AS PLATA, 0 AS INCASARE WHERE 0");
        std::vector<SumeLinie> lines;
        for (auto rows = db.query(sql); !rows.eof(); rows.moveNext())
            lines.push_back({rows.value(0), rows.value(1)});
        const TotaluriDiverse t = Total(lines);
        EXPECT_DOUBLE_EQ(t.totalDebit, c.debit);
        EXPECT_DOUBLE_EQ(t.totalCredit, c.credit);
        EXPECT_EQ(t.soldDebitor, c.soldD);
        EXPECT_EQ(t.soldCreditor, c.soldC);
    }
}

// "Soldare" puts "Sold C" on the credit when it is above 0, else "Sold D" on the debit, only
// on a line without amounts.
TEST_F(Totals, BalancingAmountOfALine) {
    const Variant null = Variant::null();
    struct Case {
        const char* name;
        Variant plata, incasare;
        const char* soldD;
        const char* soldC;
        bool refused, credit;
        double suma;
    };
    // "1.234,50" must be read back with a dot for thousands and a comma for decimals to give
    // 1234.5. Null amounts count as none, so that line is accepted. When both balances are zero
    // the line is not refused either: it gets 0 on the debit.
    const Case cases[] = {
        {"a debit already", 100.0, 0.0, "0,00", "40,00", true, false, 0},
        {"a credit already", 0.0, 5.0, "0,00", "40,00", true, false, 0},
        {"debit surplus", 0.0, 0.0, "0,00", "1.234,50", false, true, 1234.5},
        {"credit surplus", null, null, "40,00", "0,00", false, false, 40},
        {"balanced", 0.0, 0.0, "0,00", "0,00", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the two texts are set, so the expected amounts can come from nowhere but them.
        TotaluriDiverse t;
        t.soldDebitor = QString::fromLatin1(c.soldD);
        t.soldCreditor = QString::fromLatin1(c.soldC);
        const Soldare s = soldare(c.plata, c.incasare, t);
        EXPECT_EQ(s.refuz.isEmpty(), !c.refused);
        // A refusal carries just its message; side and amount are not compared.
        if (c.refused) {
            EXPECT_EQ(s.refuz, "Va rugam introduceti un cont pentru soldare !");
            continue;
        }
        EXPECT_EQ(s.credit, c.credit);
        EXPECT_DOUBLE_EQ(s.suma, c.suma);
    }
    // Text that is no number raises an error instead of passing for an empty amount.
    EXPECT_THROW(soldare(QStringLiteral("abc"), 0.0, TotaluriDiverse{}), platform::Error);
}

}  // namespace
