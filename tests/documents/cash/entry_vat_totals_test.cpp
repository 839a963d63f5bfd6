/*
 * Checks what the choice of a VAT item does to a cash line and its group. Each test inserts work
 * rows, calls alegeCotaTva through a helper, then reads the rows back as text and computes the
 * footers anew from the table, so stored data is compared and not only the returned message. The
 * counter of line numbers goes into each choice and moves on with each one carried out, so the
 * number expected on a VAT line depends on the choices before it. Rows of a second user show that
 * the user limits what is read and written.
 */
#include <gtest/gtest.h>

#include "CashEntryFixture.h"
#include "documents/bank/Totals.h"
#include "documents/cash/Pickers.h"
#include "documents/cash/VatLine.h"
#include "documents/cash/WorkRows.h"
#include "platform/Error.h"
#include "vouchers/LineCounters.h"

using platform::Variant;
using namespace cash;

namespace {

// Rows of "Ștefan" and, in the same group 5, of "bogdan", whose rows no choice may touch; the
// counter of line numbers stands at 10.
class CashEntryVat : public cashentry_test::CashEntryTest {
protected:
    // The rows inserted by the tests use the numbers 1 to 4, so a line numbered from this counter
    // is told apart at once.
    CashEntryVat() { contoare.ajungeLa(10, 20); }

    // An empty result means the choice was carried out, another text is the refusal shown to the
    // user; a missing line or group comes as an exception instead. The item is account, underscore
    // and rate, with a decimal comma, as in "4426_12,5".
    QString choose(const Variant& id, const char* item, ModTva mod) {
        return alegeCotaTva(db, user, id, citesteArticolTva(QString::fromLatin1(item)), mod,
                            contoare);
    }

    // The footers and the balance: "Plati|Incasari|Sold D|Sold C".
    QString totals() {
        // The rows are read from the table again for this user, so a VAT line just written is
        // counted and the other user's rows are not.
        const bank::TotaluriBanca t =
            bank::pCalculTotaluri(bank::sumeLinii(LiniiCasa(db, user).linii()));
        return QStringList{t.subsolPlata, t.subsolIncasare, t.soldDebitor, t.soldCreditor}.join(
            QLatin1Char('|'));
    }

    // Shared by all choices of a test, and by AdaugaCont where an account is changed, so that two
    // new lines cannot get the same number.
    vouchers::LineCounters contoare;
};

// A VAT item chosen for the line "1|371" of group 5: the rate stored, the group's VAT line made,
// changed or removed, the line's amount in "Invers", and the footers after it.
TEST_F(CashEntryVat, ChoiceWritesTheRateAndTheVatLine) {
    struct Existing {
        int nrLinie;
        const char* cont;
        double plata, incasare;
    };
    // One action on the line. The typed amount is a plain UPDATE of PLATA, which leaves the stored
    // rate and the VAT line as they were; the next choice has to cope with that.
    struct Step {
        const char* item;  // none: `typed` written over the line's payment, as the grid does
        ModTva mod;
        double typed = 0;
    };
    // The counter is the next free number after all steps. Each choice takes one, even if it only
    // updates or removes the VAT line: two choices from 10 expect 12.
    struct Case {
        const char* name;
        double plata, incasare;
        std::vector<Existing> existing;  // more rows of the user's group 5
        std::vector<Step> steps;
        QStringList rows;
        const char* totals;
        std::int64_t counter;
    };
    // Direct takes the line's amount as the base and adds the VAT: 100 at 19% stays 100 and gives
    // 19. Invers takes it as the gross and splits it: 119 / 1.19 = 100, with 19 as VAT.
    const ModTva D = ModTva::Direct;
    const ModTva I = ModTva::Invers;
    // Invers after Direct starts from 100 + 19 = 119; at 9% the base is 119 / 1.09 = 109.17 and
    // the VAT the remaining 9.83, so the gross stays exact. Half a cent: 12.5% of 1 is 0.125,
    // expected as 0.12. The typed 238 is itself the gross although a VAT line of 19 still stands
    // in the group, so it gives 200 and 38, not a split of 257. Payments of -119 put the balance
    // on the debit side.
    const Case cases[] = {
        {"Direct payment",
         100,
         0,
         {},
         {{"4426_19", D}},
         {"1|371|100.00|0.00|19|5|Marfa|C12", "10|4426|19.00|0.00|-|5|Marfa|C12"},
         "119,00|0,00|0,00|119,00",
         11},
        {"Invers payment, twice: the gross amount is the line's and its VAT",
         119,
         0,
         {},
         {{"4426_19", I}, {"4426_19", I}},
         {"1|371|100.00|0.00|19|5|Marfa|C12", "11|4426|19.00|0.00|-|5|Marfa|C12"},
         "119,00|0,00|0,00|119,00",
         12},
        {"Invers, an amount typed over the line's, Invers again: the typed amount is the gross",
         119,
         0,
         {},
         {{"4426_19", I}, {nullptr, I, 238}, {"4426_19", I}},
         {"1|371|200.00|0.00|19|5|Marfa|C12", "11|4426|38.00|0.00|-|5|Marfa|C12"},
         "238,00|0,00|0,00|238,00",
         12},
        {"Invers on a line whose group has a VAT line of another amount",
         119,
         0,
         {{2, "4426", 7, 0}},
         {{"4426_19", I}},
         {"1|371|100.00|0.00|19|5|Marfa|C12", "10|4426|19.00|0.00|-|5|Marfa|C12"},
         "119,00|0,00|0,00|119,00",
         11},
        {"Direct receipt",
         0,
         250,
         {},
         {{"4426_19", D}},
         {"1|371|0.00|250.00|19|5|Marfa|C12", "10|4426|0.00|47.50|-|5|Marfa|C12"},
         "0,00|297,50|297,50|0,00",
         11},
        {"half a cent to the even cent",
         1,
         0,
         {},
         {{"4426_12,5", D}},
         {"1|371|1.00|0.00|12,5|5|Marfa|C12", "10|4426|0.12|0.00|-|5|Marfa|C12"},
         "1,12|0,00|0,00|1,12",
         11},
        {"chosen again: the VAT line is updated, then moved to 4427",
         100,
         0,
         {},
         {{"4426_19", D}, {"4426_19", D}, {"4427_9", D}},
         {"1|371|100.00|0.00|9|5|Marfa|C12", "12|4427|9.00|0.00|-|5|Marfa|C12"},
         "109,00|0,00|0,00|109,00",
         13},
        {"Invers after Direct keeps the group's gross amount",
         100,
         0,
         {},
         {{"4426_19", D}, {"4426_9", I}},
         {"1|371|109.17|0.00|9|5|Marfa|C12", "11|4426|9.83|0.00|-|5|Marfa|C12"},
         "119,00|0,00|0,00|119,00",
         12},
        {"a zero rate removes the VAT line",
         100,
         0,
         {},
         {{"4426_19", D}, {"4426_0", D}},
         {"1|371|100.00|0.00|0|5|Marfa|C12"},
         "100,00|0,00|0,00|100,00",
         12},
        {"a reversed payment: the group's VAT line reversed with it",
         -100,
         0,
         {{2, "4426", 19, 0}},
         {{"4426_19", D}},
         {"1|371|-100.00|0.00|19|5|Marfa|C12", "10|4426|-19.00|0.00|-|5|Marfa|C12"},
         "-119,00|0,00|119,00|0,00",
         11},
        {"a reversed payment Invers, twice: base and VAT out of the gross",
         -119,
         0,
         {},
         {{"4426_19", I}, {"4426_19", I}},
         {"1|371|-100.00|0.00|19|5|Marfa|C12", "11|4426|-19.00|0.00|-|5|Marfa|C12"},
         "-119,00|0,00|119,00|0,00",
         12},
        {"a reversed receipt",
         0,
         -250,
         {},
         {{"4427_19", D}},
         {"1|371|0.00|-250.00|19|5|Marfa|C12", "10|4427|0.00|-47.50|-|5|Marfa|C12"},
         "0,00|-297,50|0,00|297,50",
         11},
        {"an account not on 442 adds a row at every choice",
         100,
         0,
         {},
         {{"635_19", D}, {"635_19", D}},
         {"1|371|100.00|0.00|19|5|Marfa|C12", "10|635|19.00|0.00|-|5|Marfa|C12",
          "11|635|19.00|0.00|-|5|Marfa|C12"},
         "138,00|0,00|0,00|138,00",
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on one database, so rows of the case before, the other user's included,
        // have to go first.
        db.execute(QStringLiteral("DELETE FROM vu_Casa"));
        // The earlier case has moved the counter past 10; it starts afresh or the expected line
        // numbers would shift.
        contoare = {};
        contoare.ajungeLa(10, 20);
        const Variant id = row(user, 1, "371", c.plata, c.incasare, 5);
        for (const Existing& e : c.existing) row(user, e.nrLinie, e.cont, e.plata, e.incasare, 5);
        // Same group number and a VAT line on 4426 as well: a search for the group's VAT line that
        // forgot the user would find these.
        row(QStringLiteral("bogdan"), 1, "371", 500, 0, 5);
        row(QStringLiteral("bogdan"), 3, "4426", 95, 0, 5);
        for (const Step& s : c.steps) {
            if (s.item)
                EXPECT_EQ(choose(id, s.item, s.mod), QString());
            else
                db.execute(QStringLiteral("UPDATE vu_Casa SET PLATA = ? WHERE ID = ?"),
                           {s.typed, id});
        }
        // The text runs number, account, payment, receipt, rate, group and two more columns, which
        // the VAT line shares with its base line. The rate stays on the base line; the VAT line
        // shows "-".
        EXPECT_EQ(rows(user), c.rows);
        EXPECT_EQ(totals(), QString::fromLatin1(c.totals));
        EXPECT_EQ(contoare.urmatorulNrLinie(), c.counter);
        EXPECT_EQ(rows(QStringLiteral("bogdan")), (QStringList{"1|371|500.00|0.00|-|5|Marfa|C12",
                                                               "3|4426|95.00|0.00|-|5|Marfa|C12"}));
    }
}

// A line with no amount or with both, and a VAT line, are refused and nothing is written; a
// line gone or without group raises and writes nothing either.
TEST_F(CashEntryVat, RefusalsWriteNothing) {
    // Each row has one fault and the groups differ, so no row can be refused because of another
    // one.
    const Variant fara = row(user, 1, "371", 0, 0, 5);
    const Variant ambele = row(user, 2, "371", 10, 20, 6);
    const Variant faraGrup = row(user, 3, "371", 10, 0, Variant::null());
    const Variant tva = row(user, 4, "4426", 19, 0, 7);
    const QStringList before = rows(user);
    EXPECT_EQ(choose(fara, "4426_19", ModTva::Direct),
              QStringLiteral("Va rugam adaugati o suma de plata sau incasare !"));
    EXPECT_EQ(choose(ambele, "4426_19", ModTva::Direct),
              QStringLiteral("Va rugam adaugati o singura suma pentru contul 371 !"));
    for (const ModTva mod : {ModTva::Direct, ModTva::Invers})
        EXPECT_EQ(choose(tva, "4426_19", mod),
                  QStringLiteral("Va rugam alegeti cota TVA pentru linia de baza, nu pentru "
                                 "contul 4426 !"));
    // The amount is valid here; the missing group alone makes the call throw.
    EXPECT_THROW(choose(faraGrup, "4426_19", ModTva::Invers), platform::Error);
    EXPECT_THROW(choose(Variant(9999LL), "4426_19", ModTva::Direct), platform::Error);
    // Another user's line is no line of this user.
    const Variant altul = row(QStringLiteral("bogdan"), 1, "371", 10, 0, 5);
    EXPECT_THROW(choose(altul, "4426_19", ModTva::Direct), platform::Error);
    // Read for this user only, so the row added for the other user after the first reading does
    // not disturb the comparison.
    EXPECT_EQ(rows(user), before);
    // A refused choice takes no line number either: the next one is still 10.
    EXPECT_EQ(contoare.urmatorulNrLinie(), 10);
}

// Another account chosen on a line that has its VAT line keeps the line in its group and ahead
// of the VAT line, so that a new rate updates that VAT line instead of adding a second.
TEST_F(CashEntryVat, AnotherAccountKeepsTheGroup) {
    const Variant id = row(user, 1, "371", 100, 0, 5);
    ASSERT_EQ(choose(id, "4426_19", ModTva::Direct), QString());
    const data::AlegereCont ales =
        alegeCont(true, QStringLiteral("628-Alte servicii"), QStringLiteral("628-Alte servicii"));
    // Given the line's own number 1 and group 5, this takes nothing from the counter: the VAT line
    // got 10 before it and gets 11 after it.
    const ContPeLinie linie =
        AdaugaCont(ales, Variant::null(), 1, 5, contoare, cashentry_test::radacini());
    // Writes the chosen account back as a caller would. With another group in LINREF the next
    // choice would not meet the VAT line of group 5.
    db.execute(QStringLiteral("UPDATE vu_Casa SET CONT = ?, NRLINIE = ?, LINREF = ? WHERE ID = ?"),
               {linie.cont, linie.nrLinie, linie.linRef, id});
    ASSERT_EQ(choose(id, "4426_9", ModTva::Direct), QString());
    EXPECT_EQ(rows(user),
              (QStringList{"1|628|100.00|0.00|9|5|Marfa|C12", "11|4426|9.00|0.00|-|5|Marfa|C12"}));
}

// The footers of an empty document and of a balanced one.
TEST_F(CashEntryVat, TotalsOfEmptyAndBalancedDocuments) {
    EXPECT_EQ(totals(), QStringLiteral("0,00|0,00|0,00|0,00"));
    row(user, 1, "4111", 0, 1234.5, 1);
    row(user, 2, "401", 1234.5, 0, 2);
    // Inserted directly to get NULL in both amounts; such a row has to count as zero in the sums.
    db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, CONT, PLATA, INCASARE, USERNAME) "
                              "VALUES (3, '628', NULL, NULL, ?)"),
               {user});
    row(QStringLiteral("bogdan"), 1, "371", 500, 0, 5);
    // Equal sums leave zero on both sides of the balance, and the other user's 500 is absent.
    EXPECT_EQ(totals(), QStringLiteral("1.234,50|1.234,50|0,00|0,00"));
}

}  // namespace
