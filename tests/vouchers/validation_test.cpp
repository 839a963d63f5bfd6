/*
 * Checks, without a window, the function that decides whether a voucher may be posted,
 * EsteInregistrareaValida. The fixture holds a header and account roots that pass; a test puts
 * rows in vu_Div, changes what it needs and calls validate(). The answer carries the message, its
 * icon and title, the field to focus and the refused row, and an empty message means that the
 * voucher passes. The check also writes: empty amounts in the user's rows become 0 in vu_Div, even
 * if the voucher is then refused.
 */
#include "vouchers/Validation.h"

#include <functional>

#include "VoucherFixture.h"

using platform::Variant;
using vouchers::AntetSalvare;
using vouchers::CampRefuzat;
using vouchers::OrdineLinii;
using vouchers::Validare;

namespace {

const Variant kNull = Variant::null();
// The S with a comma below is outside ASCII, so picking the user's rows by UserName is tried with
// such a name too.
const QString kUser = QStringLiteral("Ștefan");

// A work row: account, debit, credit, partner name, group.
struct Rand {
    // The cells are Variants so that a test can store NULL or even text as an amount, as
    // ErrorInThePostingForm does with "abc".
    Variant cont;
    Variant plata;
    Variant incasare;
    Variant numeTert = kNull;
    Variant linRef = kNull;
};

// A lei voucher of 10.03.2026 in journal JD, document D1; the company's entry window is 2026 and
// its key roots 4111, 401, 404, 461, 462 and 542.
class Validation : public vouchertest::VoucherTest {
protected:
    Validation() {
        antet.dataInr = QDate(2026, 3, 10);
        antet.jurnal = QStringLiteral("JD");
        antet.doc = QStringLiteral("D1");
        // A rate of 0 does not matter here: the rate is checked in currency mode, and a lei
        // voucher passes even with "abc".
        antet.curs = QStringLiteral("0");
    }

    // Adds to whatever vu_Div already holds, so a test that runs several vouchers has to empty the
    // table in between.
    void rows(const std::vector<Rand>& randuri) {
        for (const Rand& r : randuri)
            db.execute(QStringLiteral("INSERT INTO vu_Div (CONT, PLATA, INCASARE, NUMETERT, "
                                      "LINREF, UserName) VALUES (?, ?, ?, ?, ?, ?)"),
                       {r.cont, r.plata, r.incasare, r.numeTert, r.linRef, kUser});
    }

    // Reads antet and radacini as they stand at the call, so a test changes these members first.
    // The order decides how the rows are counted for linie.
    Validare validate(OrdineLinii ordine = OrdineLinii::ContTert) {
        return vouchers::EsteInregistrareaValida(db, kUser, antet, ordine, radacini);
    }

    AntetSalvare antet;
    // Filled by position, so the values must follow the order in which RadaciniConturi declares
    // its fields.
    data::RadaciniConturi radacini{QStringLiteral("4111"), QStringLiteral("401"),
                                   QStringLiteral("404"),  QStringLiteral("461"),
                                   QStringLiteral("462"),  QStringLiteral("542")};
};

// 401 falls under a root that requires a partner, hence "BETA SA". As these rows pass with the
// fixture's header, a refusal in a case that uses them comes from that case's change.
const std::vector<Rand> kBalanced = {{"5121", 100.0, 0.0}, {"401", 0.0, 100.0, "BETA SA"}};

// Each case runs on the same starting header and roots with its own rows, and every part of the
// answer but randuriCitite is compared, for vouchers that pass too.
TEST_F(Validation, RefusesInOrderWithTheFieldToFocus) {
    struct Case {
        const char* what;
        std::vector<Rand> randuri;
        std::function<void(AntetSalvare&, data::RadaciniConturi&)> change;
        QString mesaj;  // empty: passes
        CampRefuzat camp = CampRefuzat::Niciunul;
        // Counted from 0 in the grid's order, -1 when no row is to blame. The messages count from
        // 1: "linia 2" for account 7589 goes with linie 1.
        int linie = -1;
    };
    const auto none = [](AntetSalvare&, data::RadaciniConturi&) {};
    // Makes a change that turns the voucher into a euro one at the given rate. The lambda copies
    // the pointer, not the text, so curs must outlive the case; the calls below pass literals.
    const auto valuta = [](const char* curs, bool soldInitial) {
        return [=](AntetSalvare& a, data::RadaciniConturi&) {
            a.valuta = true;
            a.codValuta = QStringLiteral("EUR");
            a.curs = QString::fromUtf8(curs);
            a.soldInitial = soldInitial;
        };
    };
    // "Sold Initial" lets a rate of 0 through but not -1, which is refused with or without it.
    const QString curs0 = QStringLiteral("Va rugam introduceti cursul !");
    const QString negativ =
        QStringLiteral("Va rugam introduceti o valoare numerica pozitiva pentru curs !");
    const QString text = QStringLiteral("Va rugam introduceti o valoare numerica pentru curs !");
    // Each amount is rounded to two decimals before it is added. 100.004 and 100.001 both count as
    // 100.00 and pass, while two debits of 1.005 miss a credit of 2.01: each becomes 1.00 or 1.01,
    // so their sum is 2.00 or 2.02.
    const QString total = QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !");
    // The rows are checked by account, not as inserted: in "0 and 0" 401 comes before 5121 and is
    // row 0, and a NULL account comes before both. In the fixed-asset case the suppliers' root is
    // moved to 3011 because 401 and 404 share the characters "40", so that 404 alone can claim
    // 4051.
    const Case cases[] = {
        {"balanced lei voucher", kBalanced, none, {}},
        {"empty credit cell gets 0 and passes",
         {{"5121", 100.0, kNull}, {"7588", kNull, 100.0}},
         none,
         {}},
        {"empty cells, then no amount",
         {{"5121", kNull, kNull}},
         none,
         QStringLiteral("Va rugam adaugati o suma de platit sau incasat pentru contul 5121 !"),
         CampRefuzat::Linie,
         0},
        {"entry date outside the entry window", kBalanced,
         [](AntetSalvare& a, data::RadaciniConturi&) { a.dataInr = QDate(2027, 2, 1); },
         QStringLiteral("Data inregistrarii trebuie sa fie in perioada de culegere 01.01.2026 - "
                        "31.12.2026 !"),
         CampRefuzat::DataInr},
        {"entry date outside the window with Sold Initial",
         kBalanced,
         [](AntetSalvare& a, data::RadaciniConturi&) {
             // The same date as in the case before, so it is the flag that lifts the check of the
             // entry window.
             a.dataInr = QDate(2027, 2, 1);
             a.soldInitial = true;
         },
         {}},
        {"no journal", kBalanced,
         [](AntetSalvare& a, data::RadaciniConturi&) { a.jurnal = QStringLiteral(" "); },
         QStringLiteral("Va rugam introduceti codul jurnal !"), CampRefuzat::Jurnal},
        {"no document", kBalanced,
         [](AntetSalvare& a, data::RadaciniConturi&) { a.doc = QStringLiteral("  "); },
         QStringLiteral("Va rugam introduceti numarul documentului !"), CampRefuzat::Document},
        {"no currency", kBalanced, [](AntetSalvare& a, data::RadaciniConturi&) { a.valuta = true; },
         QStringLiteral("Va rugam selectati valuta !"), CampRefuzat::CodValuta},
        {"rate 0", kBalanced, valuta("0", false), curs0, CampRefuzat::Curs},
        {"rate 0 with Sold Initial", kBalanced, valuta("0", true), {}},
        {"absurd rate", kBalanced, valuta("999999999999,99", false),
         QStringLiteral("Cursul din caseta Curs poate fi cel mult 10.000 lei pentru o unitate de "
                        "valuta !"),
         CampRefuzat::Curs},
        {"rate -1", kBalanced, valuta("-1", false), negativ, CampRefuzat::Curs},
        {"rate -1 with Sold Initial", kBalanced, valuta("-1", true), negativ, CampRefuzat::Curs},
        {"rate abc", kBalanced, valuta("abc", false), text, CampRefuzat::Curs},
        {"rate 4,9775", kBalanced, valuta("4,9775", false), {}},
        {"lei voucher with rate abc",
         kBalanced,
         [](AntetSalvare& a, data::RadaciniConturi&) { a.curs = QStringLiteral("abc"); },
         {}},
        {"no rows", {}, none, QStringLiteral("Grila este vida !")},
        {"0 and 0",
         {{"5121", 100.0, 0.0}, {"401", 0.0, 0.0, "BETA SA"}},
         none,
         QStringLiteral("Va rugam adaugati o suma de platit sau incasat pentru contul 401 !"),
         CampRefuzat::Linie,
         0},
        {"two amounts",
         {{"5121", 100.0, 100.0}},
         none,
         QStringLiteral("Va rugam adaugati o singura suma pentru contul 5121 !"),
         CampRefuzat::Linie,
         0},
        {"negative amounts", {{"5121", -50.0, 0.0}, {"7588", 0.0, -50.0}}, none, {}},
        {"client root's first two characters without partner",
         {{"5121", 100.0, 0.0}, {"4118", 0.0, 100.0}},
         none,
         QStringLiteral("Pentru contul 4118 trebuie sa alegeti tert !"),
         CampRefuzat::Linie,
         0},
        {"4118 with a partner name",
         {{"5121", 100.0, 0.0}, {"4118", 0.0, 100.0, "ALFA SRL"}},
         none,
         {}},
        {"4427 without partner", {{"4426", 100.0, 0.0}, {"4427", 0.0, 100.0}}, none, {}},
        {"sundry debtors root, whole",
         {{"461", 100.0, 0.0}, {"7588", 0.0, 100.0}},
         none,
         QStringLiteral("Pentru contul 461 trebuie sa alegeti tert !"),
         CampRefuzat::Linie,
         0},
        {"treasury advances",
         {{"5421", 100.0, 0.0}, {"7588", 0.0, 100.0}},
         none,
         QStringLiteral("Pentru contul 5421 trebuie sa alegeti tert !"),
         CampRefuzat::Linie,
         0},
        {"03 accounts",
         {{"0301", 100.0, 0.0}, {"7588", 0.0, 100.0}},
         none,
         QStringLiteral("Pentru contul 0301 trebuie sa alegeti tert !"),
         CampRefuzat::Linie,
         0},
        {"fixed-asset suppliers by their first two characters",
         {{"2131", 100.0, 0.0}, {"4051", 0.0, 100.0}},
         [](AntetSalvare&, data::RadaciniConturi& r) { r.furnizori = QStringLiteral("3011"); },
         QStringLiteral("Pentru contul 4051 trebuie sa alegeti tert !"),
         CampRefuzat::Linie,
         1},
        {"an empty root takes every account",
         {{"5121", 100.0, 0.0}, {"7588", 0.0, 100.0}},
         [](AntetSalvare&, data::RadaciniConturi& r) { r.debitori.clear(); },
         QStringLiteral("Pentru contul 5121 trebuie sa alegeti tert !"),
         CampRefuzat::Linie,
         0},
        {"a row without an account, first in the grid's order",
         {{"5121", 100.0, 0.0}, {kNull, 0.0, 100.0}},
         none,
         QStringLiteral("Linia 1 nu are cont !"),
         CampRefuzat::Linie,
         0},
        {"an account not in the chart",
         {{"5121", 100.0, 0.0}, {"7589", 0.0, 100.0}},
         none,
         QStringLiteral("Contul 7589 de pe linia 2 nu exista in planul de conturi !"),
         CampRefuzat::Linie,
         1},
        {"totals equal at two decimals",
         {{"5121", 100.004, 0.0}, {"7588", 0.0, 100.001}},
         none,
         {}},
        {"totals differ", {{"5121", 100.01, 0.0}, {"7588", 0.0, 100.00}}, none, total},
        {"each amount to the ban, as the posting stores it",
         {{"5121", 1.005, 0.0}, {"5125", 1.005, 0.0}, {"7588", 0.0, 2.01}},
         none,
         total},
        // last: the chart keeps the deletion
        {"an account deleted from the chart after it was typed",
         {{"5121", 100.0, 0.0}, {"7588", 0.0, 100.0}},
         [this](AntetSalvare&, data::RadaciniConturi&) {
             // The loop runs change after rows(), so the account leaves the chart when its row is
             // already stored.
             db.execute(QStringLiteral("DELETE FROM vu_PC WHERE CONT = '5121'"));
         },
         QStringLiteral("Contul 5121 de pe linia 1 nu exista in planul de conturi !"),
         CampRefuzat::Linie,
         0},
    };
    // The changes edit the members in place, so the values set by the fixture are kept here and
    // put back for each case.
    const AntetSalvare antetInitial = antet;
    const data::RadaciniConturi radaciniInitiale = radacini;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows left from the case before would be checked and summed with the new ones.
        db.execute(QStringLiteral("DELETE FROM vu_Div"));
        rows(c.randuri);
        antet = antetInitial;
        radacini = radaciniInitiale;
        // Has to come after the two members are put back, or the change would be lost.
        c.change(antet, radacini);
        const Validare v = validate();
        EXPECT_EQ(v.mesaj, c.mesaj);
        // The icon is critical even when the voucher passes, so the message, not butoane, tells a
        // refusal from a pass.
        EXPECT_EQ(v.butoane, platform::kMsgCritical);
        EXPECT_EQ(v.titlu, QString());
        EXPECT_EQ(v.camp, c.camp);
        EXPECT_EQ(v.linie, c.linie);
    }
}

// A closed month is refused first, with the information icon, "Sold Initial" or not.
TEST_F(Validation, ClosedMonthFirst) {
    db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)"));
    // A second reason to refuse: a missing journal has its own message, so getting the closed
    // month's shows which check comes first.
    antet.jurnal.clear();
    for (const bool soldInitial : {false, true}) {
        antet.soldInitial = soldInitial;
        const Validare v = validate();
        EXPECT_EQ(v.mesaj,
                  QStringLiteral("Inregistrarea este efectuata intr-o perioada care este inchisa"));
        EXPECT_EQ(v.butoane, platform::kMsgInformation);
        EXPECT_EQ(v.camp, CampRefuzat::Niciunul);
        // No rows were stored, yet the empty grid is not what is reported: the check stops before
        // it reads them.
        EXPECT_FALSE(v.randuriCitite);
    }
}

// Empty amount cells keep the 0 they received when a later check refuses; another user's rows
// are neither read nor touched.
TEST_F(Validation, EmptyAmountsKeepTheirZeros) {
    // With the empty cells taken as 0, debit is 0 + 90 and credit 100 + 0, so the voucher gets as
    // far as the totals and is refused there.
    rows({{"5121", kNull, 100.0}, {"7588", 90.0, kNull}});
    // A row without amounts would be refused if it were read, and would show zeros if it were
    // filled.
    db.execute(
        QStringLiteral("INSERT INTO vu_Div (CONT, PLATA, INCASARE, UserName) "
                       "VALUES ('5121', Null, Null, 'ana')"));
    const Validare v = validate();
    EXPECT_EQ(v.mesaj, QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !"));
    EXPECT_TRUE(v.randuriCitite);
    // ifnull writes "-" for NULL, which tells a cell that is still empty from one that received 0.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(UserName || ':' || ifnull(PLATA, '-') "
                                       "|| '/' || ifnull(INCASARE, '-'), ' ') FROM vu_Div"))
                  .toText(),
              QStringLiteral("Ștefan:0.0/100.0 Ștefan:90.0/0.0 ana:-/-"));
}

// The refused row is counted in the order the grid shows.
TEST_F(Validation, RefusedRowInTheGridsOrder) {
    // By account 4118 comes before 5121 and is row 0; by group 5121, in group 1, comes first and
    // 4118 is row 1.
    rows({{"5121", 100.0, 0.0, kNull, 1}, {"4118", 0.0, 100.0, kNull, 2}});
    EXPECT_EQ(validate(OrdineLinii::ContTert).linie, 0);
    EXPECT_EQ(validate(OrdineLinii::LinRefNrLinie).linie, 1);
}

// An error while checking is returned in the posting error form, with the step.
TEST_F(Validation, ErrorInThePostingForm) {
    // SQLite keeps text that is not a number as it is, even in a numeric column, so the error
    // arises when the check reads the amount.
    rows({{"5121", QStringLiteral("abc"), 0.0}});
    const Validare v = validate();
    EXPECT_EQ(v.mesaj, QStringLiteral("Eroare  13 - Type mismatch\nProcedura: "
                                      "EsteInregistrareaValida Linia: 60"));
    // An error puts the procedure's name in the title, where the refusals above leave it empty.
    EXPECT_EQ(v.titlu, QStringLiteral("EsteInregistrareaValida"));
    EXPECT_EQ(v.butoane, platform::kMsgCritical);
}

}  // namespace
