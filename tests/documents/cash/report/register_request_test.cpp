/*
 * Checks how prepareCashRegister turns the choices of the report window into either a refusal,
 * with its text and message icon, or the settings of a run. Both tests walk a table of requests
 * and compare the returned CashRegisterRun with the row's expected values. The first reads only
 * the refusal and icon. The second requires an empty refusal before it looks at the settings. No
 * window is opened, so the rules are exercised on plain values.
 */
#include <gtest/gtest.h>

#include "documents/cash/report/CashRegisterRequest.h"
#include "platform/MessageCodes.h"

using cash::report::CashRegisterRequest;
using cash::report::CashRegisterRun;
using cash::report::prepareCashRegister;

namespace {

// The dates default to March 2024, so rows about codes need not give them. The struct takes its
// fields in another order than these parameters: account and currency are both QString, and
// swapping them in the return would still compile.
CashRegisterRequest request(bool ticked, const QString& currency, const QString& account,
                            const QDate& start = QDate(2024, 3, 1),
                            const QDate& end = QDate(2024, 3, 31)) {
    return {start, end, account, ticked, currency};
}

// The refusals, in the order they are checked: currency, account, dates (equal dates pass).
TEST(RegisterRequest, RefusesInTheOrderCurrencyAccountDates) {
    // With day.addDays(-1) as the end, the period runs from 05.03 to 04.03 and is invalid. The
    // first two rows carry that bad period as well, and the first also lacks an account, so they
    // pass only if the earlier check wins.
    const QDate day(2024, 3, 5);
    const struct {
        const char* name;
        CashRegisterRequest asked;
        QString refusal;
        // 0 goes with an empty refusal: a request that is accepted has no message to show.
        int icon;
    } cases[] = {
        {"ticked box, no currency", request(true, QString(), QString(), day, day.addDays(-1)),
         QStringLiteral("Selectati va rog o valuta"), platform::kMsgExclamation},
        {"no account", request(false, QStringLiteral("LEI"), QString(), day, day.addDays(-1)),
         QStringLiteral("Rog selectati un Cont"), platform::kMsgExclamation},
        {"blank account",
         request(false, QStringLiteral("LEI"), QStringLiteral("  -Casa"), day, day),
         QStringLiteral("Rog selectati un Cont"), platform::kMsgExclamation},
        {"start after end",
         request(false, QStringLiteral("LEI"), QStringLiteral("5311"), day, day.addDays(-1)),
         QStringLiteral(
             "Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta"),
         platform::kMsgInformation},
        {"one day", request(false, QStringLiteral("LEI"), QStringLiteral("5311"), day, day),
         QString(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CashRegisterRun run = prepareCashRegister(c.asked);
        EXPECT_EQ(run.refusal, c.refusal);
        EXPECT_EQ(run.icon, c.icon);
    }
}

// The account and currency codes, the variant and the period line: the list's text decides
// the variant, so "LEI" chosen with the box ticked reads the currency amounts of code LEI.
TEST(RegisterRequest, CodesVariantAndPeriodLine) {
    // The text expected for request()'s default dates. The currency rows append their suffix to
    // it, so the spaces here count in every comparison.
    const QString period = QStringLiteral("De la: 01.03.2024   la: 31.03.2024");
    const struct {
        const char* name;
        CashRegisterRequest asked;
        // The code is the text before the dash: "5311-Casa in lei" gives 5311. A dot does not end
        // it, so the typed "5311.01" stays whole.
        QString account;
        QString currency;
        // The currency code alone cannot give this: the first and last rows both end with code
        // LEI, yet one is false and the other true.
        bool inCurrency;
        QString context;
    } cases[] = {
        {"lei", request(false, QStringLiteral("LEI"), QStringLiteral("5311-Casa in lei")),
         QStringLiteral("5311"), QStringLiteral("LEI"), false, period},
        {"typed analytic", request(false, QStringLiteral("LEI"), QStringLiteral("5311.01")),
         QStringLiteral("5311.01"), QStringLiteral("LEI"), false, period},
        {"euro", request(true, QStringLiteral("EUR-Euro"), QStringLiteral("5314-Casa in valuta")),
         QStringLiteral("5314"), QStringLiteral("EUR"), true,
         period + QStringLiteral("    in Deviza EUR")},
        {"lei chosen from the list",
         request(true, QStringLiteral("LEI-Lei"), QStringLiteral("5311")), QStringLiteral("5311"),
         QStringLiteral("LEI"), true, period + QStringLiteral("    in Deviza LEI")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CashRegisterRun run = prepareCashRegister(c.asked);
        // A refusal ends the whole test here, since the settings of a refused run say nothing; the
        // trace above names the row that stopped it.
        ASSERT_TRUE(run.refusal.isEmpty());
        EXPECT_EQ(run.settings.account, c.account);
        EXPECT_EQ(run.settings.currency, c.currency);
        EXPECT_EQ(run.settings.inCurrency, c.inCurrency);
        EXPECT_EQ(run.settings.context, c.context);
    }
}

}  // namespace
