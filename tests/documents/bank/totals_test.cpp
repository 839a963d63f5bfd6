/*
 * Checks the bank totals from stored rows to formatted text. Each case refills vu_Banca, reads one
 * user's lines through LiniiBanca, reduces them with sumeLinii and compares the four strings
 * pCalculTotaluri returns. Cases share the table, so each one clears it first.
 */
#include "documents/bank/Totals.h"

#include <gtest/gtest.h>

#include "BankFixture.h"
#include "documents/bank/WorkRows.h"
#include "platform/Error.h"

using platform::Variant;
using namespace bank;

namespace {

using Totals = banktest::BankTest;

// The footers and the document's balance on the bank account, from the user's lines as stored;
// an empty amount adds nothing, and other users' lines never count.
TEST_F(Totals, FootersAndBalances) {
    const Variant null = Variant::null();
    struct Case {
        const char* name;
        std::vector<std::pair<Variant, Variant>> rows;  // PLATA, INCASARE
        const char* plata;
        const char* incasare;
        const char* soldD;
        const char* soldC;
    };
    // The balance is receipts minus payments, shown on one side only: 350.50 - 30 gives 320,50
    // debit, while 34.50 - 1,234.50 gives 1.200,00 credit. The other side stays 0,00.
    const Case cases[] = {
        {"no line", {}, "0,00", "0,00", "0,00", "0,00"},
        {"receipts 100 and 250.50, a payment of 30",
         {{0.0, 100.0}, {0.0, 250.5}, {30.0, 0.0}},
         "30,00",
         "350,50",
         "320,50",
         "0,00"},
        {"payments above receipts",
         {{1234.5, 0.0}, {0.0, 34.5}},
         "1.234,50",
         "34,50",
         "0,00",
         "1.200,00"},
        {"equal sums", {{75.25, 0.0}, {0.0, 75.25}}, "75,25", "75,25", "0,00", "0,00"},
        {"empty amounts",
         {{null, 5.0}, {QString(), null}, {10.0, QString()}},
         "10,00",
         "5,00",
         "0,00",
         "5,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Banca"));
        // Another user's payment of 999 is present in every case, so a missing user filter would
        // show even where "no line" expects 0,00.
        line(QStringLiteral("bogdan"), 1, QStringLiteral("5121"), 999.0, 0.0);
        int nr = 0;
        for (const auto& [plata, incasare] : c.rows)
            line(QStringLiteral("Ștefan"), ++nr, QStringLiteral("401"), plata, incasare);
        const TotaluriBanca t =
            pCalculTotaluri(sumeLinii(LiniiBanca(db, QStringLiteral("Ștefan")).linii()));
        EXPECT_EQ(t.subsolPlata, c.plata);
        EXPECT_EQ(t.subsolIncasare, c.incasare);
        EXPECT_EQ(t.soldDebitor, c.soldD);
        EXPECT_EQ(t.soldCreditor, c.soldC);
    }
    // Unlike an empty string, which counts as zero, text that is not a number throws.
    EXPECT_THROW(pCalculTotaluri({{QStringLiteral("abc"), 0.0}}), platform::Error);
}

}  // namespace
