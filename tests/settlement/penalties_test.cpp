/*
 * Checks how penalties on overdue client debts are worked out, listed and totalled, and when a
 * request for them is refused. Most tests fill a fresh company with partners and lines, ask for
 * the penalty rows at a fixed date and compare the rows nested under each partner with a table of
 * expected ones. The tables move from one invoice and its payments, through debts with several due
 * dates, to balances that change from day to day. The last two tests cover the order, sums and
 * footer of the partner list, and the building of the request from a tick box and a chosen value.
 */
#include "settlement/Penalties.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/DatabaseAccess.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "settlement/PenaltyFixture.h"

namespace penalty_test {
namespace {

using platform::Variant;

// The invoices due on 10 March 2026 are 10 days late on this date, which is where the 10 in the
// expected rows comes from.
const QDate kD(2026, 3, 20);

// Serves both as the row read back and as the expected row in the tables, so the order of its
// fields must match the braces there.
struct Listed {
    qint64 partner;
    QString doc;
    // What is still open at the request's date, which can be less than the amount the penalty was
    // charged on for the earlier days.
    double sold;
    // Whole days from the due day to the request's date; a time of day on the due date does not
    // change the count.
    qint64 days;
    double penalty;
};

// Flattens the two-level result into one list, partners in their listed order and each one's lines
// in chapter order, so the callers can compare by index.
std::vector<Listed> listed(const settlement::PenaltyRequest& request) {
    std::vector<Listed> out;
    const data::ShapedRecordsetPtr partners = settlement::penaltyRows(request);
    // An ASSERT macro cannot be used here because it returns without a value and this function
    // returns a vector. The failure is recorded instead, and the empty list returned next stops
    // the null pointer from being used. The record matters for cases that expect no rows, which
    // would otherwise pass.
    EXPECT_TRUE(partners);
    if (!partners) return out;
    for (std::int64_t p = 0; p < partners->recordCount(); ++p) {
        // Each partner's detail lines hang under its row as a chapter, so the partner rows alone
        // would give only the sums.
        platform::db::ShapedRecordset lines = partners->chapterAt(p, settlement::kPenaltyLines);
        for (; !lines.eof(); lines.moveNext())
            out.push_back({lines.value(QStringLiteral("TERT")).toInt64(),
                           lines.value(QStringLiteral("Doc")).toText(),
                           lines.value(QStringLiteral("Sold")).toDouble(),
                           lines.value(QStringLiteral("NrZilePenalizare")).toInt64(),
                           lines.value(QStringLiteral("Penalizare")).toDouble()});
    }
    return out;
}

// One invoice line of partner 1 and what pays it, against the company rate 0.05 on D.
TEST(Penalties, AnOverdueDebtLineIsListedWithItsRemainderDaysAndPenalty) {
    // A credit line that names the invoice through its reference. The partner and the reference
    // must both match for it to pay: 400 from partner 2 under F1, or from partner 1 under F2,
    // leaves the whole 1000 open.
    struct Payment {
        int partner;
        double credit;
        const char* ref;
        Variant mark;
    };
    // The penalty is sold * days * rate / 100, with the rate in percent per day. In "paid in
    // part", 1000 - 400 leaves 600, and 600 * 10 * 0.05 / 100 gives 3.0. An empty expected list
    // means the invoice must not appear, as when it is due on the date itself, since no day has
    // yet passed, or when its payments reach or exceed the debt.
    const struct Case {
        const char* name;
        // Both 0.0 and Null fall back on the company rate in the request, so the same debt costs
        // 3.0 either way; a rate of 0.1 replaces it and doubles the penalty to 6.0.
        Variant partnerRate;
        double debit;
        const char* due;
        Variant invoiceMark;
        std::vector<Payment> payments;
        std::vector<Listed> expected;
    } cases[] = {
        {"paid in part",
         0.0,
         1000,
         "2026-03-10",
         Variant::null(),
         {{1, 400, "F1", Variant::null()}},
         {{1, "F1", 600, 10, 3.0}}},
        {"partner rate",
         0.1,
         1000,
         "2026-03-10",
         Variant::null(),
         {{1, 400, "F1", Variant::null()}},
         {{1, "F1", 600, 10, 6.0}}},
        {"partner rate Null",
         Variant::null(),
         1000,
         "2026-03-10",
         Variant::null(),
         {{1, 400, "F1", Variant::null()}},
         {{1, "F1", 600, 10, 3.0}}},
        {"payments typed with blanks and in another letter case",
         0.0,
         1000,
         "2026-03-10",
         Variant::null(),
         {{1, 300, " f1 ", Variant::null()}, {1, 100, "F1", Variant::null()}},
         {{1, "F1", 600, 10, 3.0}}},
        {"payment under another reference",
         0.0,
         1000,
         "2026-03-10",
         Variant::null(),
         {{1, 400, "F2", Variant::null()}},
         {{1, "F1", 1000, 10, 5.0}}},
        {"payment of another partner",
         0.0,
         1000,
         "2026-03-10",
         Variant::null(),
         {{2, 400, "F1", Variant::null()}},
         {{1, "F1", 1000, 10, 5.0}}},
        {"a payment marked alone, its document open: it still pays",
         0.0,
         1000,
         "2026-03-10",
         Variant::null(),
         {{1, 400, "F1", "A"}},
         {{1, "F1", 600, 10, 3.0}}},
        {"payments marked open in other ways",
         0.0,
         1000,
         "2026-03-10",
         " ",
         {{1, 300, "F1", ""}, {1, 100, "F1", "X"}},
         {{1, "F1", 600, 10, 3.0}}},
        {"due with a time of day",
         0.0,
         1000,
         "2026-03-10 17:45:00",
         Variant::null(),
         {},
         {{1, "F1", 1000, 10, 5.0}}},
        {"due on D", 0.0, 1000, "2026-03-20", Variant::null(), {}, {}},
        {"due on D with a time of day", 0.0, 1000, "2026-03-20 08:00:00", Variant::null(), {}, {}},
        {"due after D", 0.0, 1000, "2026-03-21", Variant::null(), {}, {}},
        {"without due date", 0.0, 1000, "", Variant::null(), {}, {}},
        {"paid in full",
         0.0,
         1000,
         "2026-03-10",
         Variant::null(),
         {{1, 600, "F1", Variant::null()}, {1, 400, "F1", Variant::null()}},
         {}},
        {"overpaid",
         0.0,
         1000,
         "2026-03-10",
         Variant::null(),
         {{1, 1200, "F1", Variant::null()}},
         {}},
        {"settled invoice", 0.0, 1000, "2026-03-10", "A", {}, {}},
        {"settled invoice beside another partner's open payment",
         0.0,
         1000,
         "2026-03-10",
         "A",
         {{2, 400, "F1", Variant::null()}},
         {}},
    };
    // A new company for each case keeps the lines of one case from paying or adding to the debts
    // of the next, as they all use partner 1 and reference F1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PenaltyCompany company;
        company.partner(1, QStringLiteral("ALFA SRL"), c.partnerRate);
        company.partner(2, QStringLiteral("BETA SRL"));
        company.line(1, c.debit, 0, QStringLiteral("F1"), QStringLiteral("F1"),
                     QString::fromLatin1(c.due), c.invoiceMark);
        for (const Payment& p : c.payments)
            company.line(p.partner, 0, p.credit, QStringLiteral("OP"), QString::fromLatin1(p.ref),
                         QString(), p.mark);
        // No client is chosen, so partner 2 is read too; a row for its lone payment would show up
        // here as one too many.
        const std::vector<Listed> got = listed({kD, std::nullopt, 0.05});
        // Must stop the test on a mismatch, because the loop below indexes the expected rows by
        // the position of the ones read.
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].partner, c.expected[i].partner);
            EXPECT_EQ(got[i].doc, c.expected[i].doc);
            EXPECT_DOUBLE_EQ(got[i].sold, c.expected[i].sold);
            EXPECT_EQ(got[i].days, c.expected[i].days);
            EXPECT_NEAR(got[i].penalty, c.expected[i].penalty, 1e-9);
        }
    }
}

// A document's debt is summed per due date; its payments pay the earliest due date first and
// leave undated debt for last.
TEST(Penalties, ADocumentsDebtIsSummedPerDueDateBeforeItsPaymentsAreSubtracted) {
    // Ten days after 31 October, 16 after 25 October and 21 after 20 October.
    const QDate run(2026, 11, 10);
    struct Debt {
        double debit;
        const char* due;
    };
    // Expected rows need no penalty of their own here, as the check below derives it from these
    // two values.
    struct Row {
        double sold;
        qint64 days;
    };
    // In "instalments" the 1200 clears the 1000 due first and 200 of the 500, leaving 300 late by
    // 16 days and 300 late by 10. In "undated debt" the 400 goes to the dated 1000, leaving 600,
    // and the undated 200 gets no row because it has no day to be late from. Paying line by line
    // instead of per due date would give two rows in the first case, not one of 500.
    const struct Case {
        const char* name;
        std::vector<Debt> debts;
        double paid;
        std::vector<Row> expected;
    } cases[] = {
        {"two lines, one due date",
         {{600, "2026-10-31"}, {400, "2026-10-31 12:00:00"}},
         500,
         {{500, 10}}},
        {"a payment below the larger line",
         {{600, "2026-10-31"}, {400, "2026-10-31"}},
         400,
         {{600, 10}}},
        {"instalments",
         {{1000, "2026-10-20"}, {500, "2026-10-25"}, {300, "2026-10-31"}},
         1200,
         {{300, 16}, {300, 10}}},
        {"undated debt", {{200, ""}, {1000, "2026-10-31"}}, 400, {{600, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PenaltyCompany company;
        company.partner(1, QStringLiteral("ALFA SRL"));
        for (const Debt& d : c.debts)
            company.line(1, d.debit, 0, "P3", "P3", QString::fromLatin1(d.due));
        // One payment covers the whole document through reference P3, whatever number of debt
        // lines it has.
        company.line(1, 0, c.paid, "OP", "P3", "");
        const std::vector<Listed> got = listed({run, std::nullopt, 0.05});
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].doc, QStringLiteral("P3"));
            EXPECT_DOUBLE_EQ(got[i].sold, c.expected[i].sold);
            EXPECT_EQ(got[i].days, c.expected[i].days);
            // Holds only because the remainder is taken as open on all its late days: 500 for 10
            // days at 0.05 gives 2.5. Where the balance changes after the due day, the penalty
            // must be summed day by day, as in the next test.
            EXPECT_NEAR(got[i].penalty, c.expected[i].days * 0.05 * c.expected[i].sold / 100, 1e-9);
        }
    }
}

// A document is the partner's lines on one account under one reference, each counted on its own
// day up to the date: a day late costs what was open at its end, payments after the date pay
// nothing, credit notes and payments taken back in red count on their days.
TEST(Penalties, ADocumentOwesOnEachDayWhatItsLinesUpToThatDayLeave) {
    // Forty days after 31 October and ten after 30 November; lines dated later than this must not
    // lower the debt.
    const QDate run(2026, 12, 10);
    // Unlike the earlier tables, each line carries its own day and account, since both decide
    // whether and from when it counts.
    struct Line {
        double debit;
        double credit;
        // The listed document is the reference and not this number: the invoice D15 under
        // reference FC8 is expected as FC8.
        const char* doc;
        const char* ref;
        const char* due;
        // The day from which the line counts. A payment lowers the balance from its own day on,
        // and the date of the run is not charged: 400 paid on 10 December still leaves 40 days of
        // 1000, so 20.0, though only 600 is shown as open.
        const char* day;
        // An "A" does not hide a debt that was still open at the date: the invoice settled by the
        // payment of 15 December is listed in full.
        Variant mark;
        const char* account;
    };
    const Variant open = Variant::null();
    // With a changing balance the penalty adds up the stretches. For the payment of 20 November,
    // 20 days of 1000 cost 10 and 20 days of 400 cost 4, so 14.0. For the payment taken back in
    // red, 5 days cost 2.5, 15 cost nothing and 20 cost 10, so 12.5.
    const struct Case {
        const char* name;
        std::vector<Line> lines;
        std::vector<Listed> expected;
    } cases[] = {
        {"paid in full after the date",
         {{1000, 0, "F1", "F1", "2026-10-31", "2026-10-01", open, "4111"},
          {0, 1000, "OP1", "F1", "", "2026-12-15", open, "4111"}},
         {{1, "F1", 1000, 40, 20.0}}},
        {"paid in full after the date and marked settled",
         {{1000, 0, "F1", "F1", "2026-10-31", "2026-10-01", "A", "4111"},
          {0, 1000, "OP1", "F1", "", "2026-12-15", "A", "4111"}},
         {{1, "F1", 1000, 40, 20.0}}},
        {"instalments paid in part after the date",
         {{500, 0, "F1", "F1", "2026-10-31", "2026-10-01", open, "4111"},
          {500, 0, "F1", "F1", "2026-11-30", "2026-10-01", open, "4111"},
          {0, 600, "OP1", "F1", "", "2026-12-15", open, "4111"}},
         {{1, "F1", 500, 40, 10.0}, {1, "F1", 500, 10, 2.5}}},
        {"a red credit note on the reference",
         {{1000, 0, "R6", "R6", "2026-10-31", "2026-10-01", open, "4111"},
          {-200, 0, "NC1", "R6", "2026-11-14", "2026-10-15", open, "4111"}},
         {{1, "R6", 800, 40, 16.0}}},
        {"an invoice numbered apart from its reference",
         {{1000, 0, "D15", "FC8", "2026-10-31", "2026-10-01", open, "4111"},
          {0, 600, "OP1", "FC8", "", "2026-10-20", open, "4111"}},
         {{1, "FC8", 400, 40, 8.0}}},
        {"paid in part after the due day",  // 20 days of 1,000 and 20 of 400
         {{1000, 0, "F1", "F1", "2026-10-31", "2026-10-01", open, "4111"},
          {0, 600, "OP1", "F1", "", "2026-11-20", open, "4111"}},
         {{1, "F1", 400, 40, 14.0}}},
        {"a payment taken back in red",  // 5 days of 1,000, 15 of nothing, 20 of 1,000
         {{1000, 0, "F1", "F1", "2026-10-31", "2026-10-01", open, "4111"},
          {0, 1000, "OP1", "F1", "", "2026-11-05", open, "4111"},
          {0, -1000, "OP2", "F1", "", "2026-11-20", open, "4111"}},
         {{1, "F1", 1000, 40, 12.5}}},
        {"paid in part on the date",
         {{1000, 0, "F1", "F1", "2026-10-31", "2026-10-01", open, "4111"},
          {0, 400, "OP1", "F1", "", "2026-12-10", open, "4111"}},
         {{1, "F1", 600, 40, 20.0}}},
        {"paid on another account",
         {{1000, 0, "F1", "F1", "2026-10-31", "2026-10-01", open, "4111"},
          {0, 400, "OP1", "F1", "", "2026-10-20", open, "5121"}},
         {{1, "F1", 1000, 40, 20.0}}},
        {"an invoice dated after its due day is due on its own day",
         {{1000, 0, "F1", "F1", "2026-10-20", "2026-11-15", open, "4111"}},
         {{1, "F1", 1000, 25, 12.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PenaltyCompany company;
        company.partner(1, QStringLiteral("ALFA SRL"));
        for (const Line& l : c.lines)
            company.line(1, l.debit, l.credit, QString::fromLatin1(l.doc),
                         QString::fromLatin1(l.ref), QString::fromLatin1(l.due), l.mark,
                         QString::fromLatin1(l.day), QString::fromLatin1(l.account));
        const std::vector<Listed> got = listed({run, std::nullopt, 0.05});
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].doc, c.expected[i].doc);
            EXPECT_NEAR(got[i].sold, c.expected[i].sold, 1e-9);
            EXPECT_EQ(got[i].days, c.expected[i].days);
            // Compared on its own, not derived from sold and days, because the open amount at the
            // date says nothing of what was owed before it.
            EXPECT_NEAR(got[i].penalty, c.expected[i].penalty, 1e-9);
        }
    }
}

// Partners come by name, letter case and diacritics folded; one client restricts both the debts
// and the payments; the footers add the partners' sums as shown at two decimals.
TEST(Penalties, PartnersAreListedByNameWithSumsAndFooters) {
    // The partner codes run against the expected name order, so a list sorted by code would fail.
    PenaltyCompany company;
    company.partner(1, QStringLiteral("beta srl"), 0.0, QStringLiteral("F"));
    company.partner(2, QStringLiteral("ALFA SRL"));
    company.partner(3, QStringLiteral("Ăla SRL"));
    company.line(1, 100.005, 0, "F1", "F1", "2026-03-19");
    company.line(2, 200.005, 0, "F7", "F7", "2026-03-19");
    company.line(2, 50, 0, "F8", "F8", "2026-03-18");
    company.line(3, 10, 0, "F9", "F9", "2026-03-10");

    const data::ShapedRecordsetPtr partners = settlement::penaltyRows({kD, std::nullopt, 0.05});
    ASSERT_TRUE(partners);
    ASSERT_EQ(partners->recordCount(), 3);
    // Looks the column up by name, so the checks do not depend on its position.
    const auto name = [&](int row) {
        return partners->valueAt(row, partners->fieldIndex(QStringLiteral("NUME"))).toText();
    };
    EXPECT_EQ(name(0), QStringLiteral("ALFA SRL"));
    // A comparison of raw character codes would put this name last, as Ă comes after all the ASCII
    // letters.
    EXPECT_EQ(name(1), QStringLiteral("Ăla SRL"));
    EXPECT_EQ(name(2), QStringLiteral("beta srl"));
    // The partner's own sum, 200.005 + 50, stays unrounded; rounding to two decimals belongs to
    // the footer totals.
    EXPECT_DOUBLE_EQ(partners->valueAt(0, partners->fieldIndex(QStringLiteral("Sold"))).toDouble(),
                     250.005);
    EXPECT_EQ(partners->chapterAt(0, settlement::kPenaltyLines).recordCount(), 2);

    const settlement::PenaltyTotals totals = settlement::penaltyTotals(*partners);
    // Shown 250.00, 10.00 and 100.00; unrounded the sum would show 360.01.
    EXPECT_DOUBLE_EQ(totals.sold, 360.00);

    // Added only after the totals are checked, so that it cannot affect them.
    company.line(3, 0, 10, "OP", "F7", "");  // another partner's payment of F7
    // Partner 3's 10 must not reduce F7 of partner 2. F8, due on 18 March, comes before F7, due on
    // the 19th, so the second row is the one that must keep its 200.005.
    const std::vector<Listed> one = listed({kD, 2, 0.05});
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].partner, 2);
    EXPECT_EQ(one[1].partner, 2);
    EXPECT_DOUBLE_EQ(one[1].sold, 200.005);
}

// A ticked box without a whole-number code is refused, so that the list does not silently widen to
// all clients. With the box clear the chosen value is ignored, even a valid 7, and the request
// carries no client.
TEST(Penalties, ATickedClientBoxNeedsAPartnerCode) {
    const struct {
        bool ticked;
        QVariant chosen;
        bool refused;
        std::optional<qint64> client;
    } cases[] = {
        {true, QVariant(), true, std::nullopt},
        {true, QVariant(QStringLiteral("ALFA SRL")), true, std::nullopt},
        {true, QVariant(QStringLiteral("1.5")), true, std::nullopt},
        {true, QVariant(qint64(7)), false, 7},
        {false, QVariant(), false, std::nullopt},
        {false, QVariant(qint64(7)), false, std::nullopt},
    };
    for (const auto& c : cases) {
        // The result holds either a refusal or a request. Asking for the wrong one gives a null
        // pointer, which is why each branch asserts before it reads the fields.
        const auto result = settlement::penaltyRequest(kD, c.ticked, c.chosen, 0.05);
        if (c.refused) {
            const auto* refusal = std::get_if<settlement::PenaltyRefusal>(&result);
            ASSERT_TRUE(refusal) << c.chosen.toString().toStdString();
            EXPECT_EQ(refusal->message, QStringLiteral("Va rog selectati clientul!"));
            EXPECT_EQ(refusal->icon, platform::kMsgInformation);
        } else {
            const auto* request = std::get_if<settlement::PenaltyRequest>(&result);
            ASSERT_TRUE(request);
            EXPECT_EQ(request->client, c.client);
            EXPECT_EQ(request->date, kD);
        }
    }
}

}  // namespace
}  // namespace penalty_test
