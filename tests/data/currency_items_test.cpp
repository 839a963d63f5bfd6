#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "data/CurrencyItems.h"
#include "platform/Rounding.h"

namespace {

using data::LinieArticol;

// A line of supplier F1's item: in EUR (lei, EUR) or in lei, in note `nota`.
LinieArticol eur(long long nota, double lei, double dev) {
    return {nota, true, false, lei, dev, std::abs(lei)};
}
LinieArticol lei(long long nota, double suma, bool doarLei = false) {
    return {nota, false, doarLei, suma, 0, std::abs(suma)};
}
// A reversal's line in lei (red: the amount negated; black: debit and credit exchanged, the same
// to DEBIT - CREDIT).
LinieArticol storno(long long nota, double suma) {
    return {nota, false, false, suma, 0, std::abs(suma), true};
}

// What F1, 1,000 EUR at 4,90, owes after the lines that follow it, and whether it is kept in
// lei: paid in lei at any rate, its difference typed in the same note or not, paid in parts,
// revalued before or after, beside a lei debt under the same reference, a payment or a
// revaluation reversed (a payment beyond the book value too: exactly what it settled).
TEST(CurrencyItem, LinesInLeiSettleTheCurrencyAtTheBookValue) {
    const struct {
        const char* name;
        std::vector<LinieArticol> linii;
        double lei;
        double valuta;
        bool tinutInLei;
    } cases[] = {
        {"paid 4,950 lei, the difference typed beside", {lei(2, 4950), lei(2, -50)}, 0, 0, true},
        {"paid 4,950 lei alone", {lei(2, 4950)}, 50, 0, true},
        {"paid 4,850 lei, the gain typed beside", {lei(2, 4850), lei(2, 50)}, 0, 0, true},
        {"half paid at 5,00, the difference typed beside",
         {lei(2, 2500), lei(2, -50)},
         -2450,
         -500,
         false},
        {"paid in two halves at 5,00 and 5,10, the differences typed beside",
         {lei(2, 2500), lei(2, -50), lei(3, 2550), lei(3, -100)},
         0,
         0,
         true},
        {"revalued at 5,00, then half paid",
         {lei(2, -100, true), lei(3, 2500)},
         -2500,
         -500,
         false},
        {"half paid, then revalued at 5,00", {lei(2, 2450), lei(3, -50, true)}, -2500, -500, false},
        {"a lei invoice beside", {lei(2, -3000)}, -7900, -1000, false},
        {"half paid in EUR at 5,00", {eur(2, 2500, 500), lei(2, -50)}, -2450, -500, false},
        {"half paid, the payment reversed", {lei(2, 2450), storno(3, -2450)}, -4900, -1000, false},
        {"paid with its difference, the payment reversed",
         {lei(2, 4950), lei(2, -50), storno(3, -4950), storno(3, 50)},
         -4900,
         -1000,
         false},
        {"revalued, the revaluation reversed",
         {lei(2, -100, true), storno(3, 100)},
         -4900,
         -1000,
         false},
        {"paid 4,950 lei alone, the payment reversed",
         {lei(2, 4950), storno(3, -4950)},
         -4900,
         -1000,
         false},
        {"paid 4,950 lei alone, a line in lei under it owing them again",
         {lei(2, 4950), lei(3, -4950)},
         -4900,
         -1000,
         false},
        {"paid in lei, a line in lei under it owing the lei again",
         {lei(2, 4900), lei(3, -4900)},
         -4900,
         -1000,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LinieArticol> linii{eur(1, -4900, -1000)};
        linii.insert(linii.end(), c.linii.begin(), c.linii.end());
        data::ValoareArticol v;
        const std::vector<data::ParteLinie> parti = v.adauga(linii);
        EXPECT_EQ(platform::laBan(v.lei), c.lei);
        EXPECT_EQ(platform::laBan(v.valuta), c.valuta);
        EXPECT_EQ(v.tinutInLei(), c.tinutInLei);
        double valuta = 0;
        for (const data::ParteLinie& p : parti) valuta += p.valuta;
        EXPECT_EQ(platform::laBan(valuta), c.valuta);
    }
}

// The lei a revaluation reckons from: all of them where they are what is owed at a rate the
// currency had (to the ban of the currency and of the lei), else those of the currency's part, a
// lei debt being none of it; an item whose lei are its currency at no rate the currency had is
// not read.
TEST(CurrencyItem, TheBookValueLeavesALeiDebtOut) {
    const auto citire = [](const data::ValoareArticol& v) {
        const data::ValoareContabila c = data::valoareContabila(v, 4.8, 5.0);
        return std::pair(c.citire, c.lei);
    };
    using data::CitireArticol;
    data::ValoareArticol v;
    v.adauga({eur(1, -4900, -1000), lei(2, -100, true)});
    EXPECT_EQ(citire(v), std::pair(CitireArticol::Citit, -5000.0));
    v.adauga({lei(3, -3000)});
    EXPECT_EQ(citire(v), std::pair(CitireArticol::Citit, -5000.0));
    v.adauga({lei(4, 9000)});
    EXPECT_EQ(citire(v).first, CitireArticol::TinutInLei);
    data::ValoareArticol carried;  // 1,000 EUR carried at 0 lei by an earlier revision
    carried.adauga({eur(1, 0, -1000)});
    EXPECT_EQ(citire(carried).first, CitireArticol::Necitit);
    // What a part payment leaves, 0,02 EUR and 0,05 lei, is read at the ban of both.
    data::ValoareArticol rest;
    rest.adauga({eur(1, -4900, -1000), eur(2, 4899.95, 999.98)});
    EXPECT_EQ(citire(rest).first, CitireArticol::Citit);
}

// A lei line under the reference before the currency invoice is a lei debt beside it, and reads
// so once a reopening carried the two apart, whichever of its lines comes first.
TEST(CurrencyItem, ALeiLineBeforeTheInvoiceReadsTheSameAfterTheReopening) {
    data::ValoareArticol inAn;  // 1,000 lei on 15.02, the invoice 1,000 EUR at 4,90 on 10.03
    inAn.adauga({lei(1, 1000), eur(2, -4900, -1000)});
    for (const bool leiIntai : {true, false}) {
        SCOPED_TRACE(leiIntai);
        LinieArticol valuta = eur(5, -4900, -1000);
        LinieArticol datorie = lei(5, 1000);
        valuta.redeschidere = datorie.redeschidere = true;
        data::ValoareArticol redeschis;
        redeschis.adauga(leiIntai ? std::vector{datorie, valuta} : std::vector{valuta, datorie});
        EXPECT_EQ(platform::laBan(redeschis.valuta), platform::laBan(inAn.valuta));
        EXPECT_EQ(platform::laBan(redeschis.leiValuta), platform::laBan(inAn.leiValuta));
        EXPECT_EQ(platform::laBan(redeschis.lei), platform::laBan(inAn.lei));
    }
}

// Two settlements in lei, a revaluation between them: reversing one takes back exactly what it
// settled, whichever it is; paying the rest in the currency settles the item.
TEST(CurrencyItem, AReversalTakesBackWhatItsNoteSettled) {
    const struct {
        const char* name;
        double storno;
        double valuta;
    } cases[] = {{"the later reversed", -250, -50}, {"the earlier reversed", -240, -50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::ValoareArticol v;  // 100 EUR at 4,80; 240 lei; revalued at 5,00; 250 lei
        v.adauga({eur(1, -480, -100), lei(2, 240), lei(3, -10, true), lei(4, 250)});
        EXPECT_TRUE(v.soldat());
        v.adauga({storno(5, c.storno)});
        EXPECT_EQ(platform::laBan(v.valuta), c.valuta);
        EXPECT_FALSE(v.soldat());
        v.adauga({eur(6, -c.storno, 50)});
        EXPECT_TRUE(v.soldat());
    }
}

}  // namespace
