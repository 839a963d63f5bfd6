/*
 * Checks which open references of a partner the bank document offers, at what value, and what
 * choosing one writes. Booked lines and rates go into a temporary company, then FillListRefSuma
 * lists the references and pGetFacturi looks up a single one; both must agree on the amount. The
 * list can also be given the statement's other rows, which are taken off before it is returned.
 * alegeReferinta then turns a chosen line into a reference and an amount on the payment or receipt
 * side, or into a refusal.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "BankFixture.h"
#include "documents/bank/OpenReferences.h"
#include "platform/Format.h"

using namespace banktest;

namespace {

// Fields a case leaves out of a Linie keep their defaults; the expected texts show these to
// include partner 7, account 401, reference F1, 1 March and lei.
struct CazReferinta {
    const char* nume;
    std::vector<Linie> linii;
    const char* cont;
    bank::MonedaDocument moneda;
    const char* lista;      // "reference date currency value" per listed line
    const char* referinta;  // pGetFacturi's reference
    const char* facturi;    // its first row's value, "-" when no row
};

// One text per list, such as "F1 01.03 LEI 500,00", with entries joined by "; ". The code is that
// of the item, but the amount is in the document's currency, so "LEI 10,00" can stand for 10 EUR.
QString text(const std::vector<bank::ReferintaDeschisa>& randuri) {
    QStringList t;
    for (const bank::ReferintaDeschisa& r : randuri)
        t << r.marca + QLatin1Char(' ') + r.data.toString(QStringLiteral("dd.MM")) +
                 QLatin1Char(' ') + r.cod + QLatin1Char(' ') + platform::formatNumber(r.soldAzi, 2);
    return t.join(QStringLiteral("; "));
}

const bank::MonedaDocument kLei{QStringLiteral("LEI"), 1};
// The rate 5.2 differs on purpose from the stored 5 of the document date, so a result shows which
// one was used. A EUR item in a EUR document needs neither, but a lei item is divided by 5.2: 104
// - 52 = 52 lei gives 10,00.
const bank::MonedaDocument kEur{QStringLiteral("EUR"), 5.2};
const QDate k5(2026, 3, 5);

// Each reference once, as a whole: its open invoice lines less its open settlements, in the money
// of its first invoice line in a currency (else lei), valued at the document date's rates.
TEST(BankOpenReferences, ListAndOneReferenceAgree) {
    // The item's own currency leads. A lei payment of 490 on an invoice at 4.9 settles 490 / 4.9 =
    // 100 EUR, so nothing is left. When the EUR cancel out but 510 - 500 lei remain, those 10 are
    // owed as lei and offered only in a lei document. Two invoice lines of 50 EUR less one payment
    // of 60 leave 40, the payment being taken once and not per line. Lines marked "A" are left out
    // on both sides, so the marked 1000 and its payment do not disturb the open 200.
    const CazReferinta cazuri[] = {
        {"lei invoice with two payments",
         {{.credit = 1000}, {.ndi = 2, .debit = 300, .data = k5}, {.ndi = 3, .debit = 200}},
         "401",
         kLei,
         "F1 01.03 LEI 500,00",
         "F1",
         "500,00"},
        {"EUR invoice in a lei document at the day's rate",
         {{.credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100}},
         "401",
         kLei,
         "F1 01.03 EUR 500,00",
         "F1",
         "500,00"},
        {"EUR invoice in an EUR document whatever its rate",
         {{.credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100}},
         "401",
         kEur,
         "F1 01.03 EUR 100,00",
         "F1",
         "100,00"},
        {"lei settlement at the invoice's own rate",
         {{.credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100}, {.ndi = 2, .debit = 490}},
         "401",
         kLei,
         "",
         "F1",
         "0,00"},
        {"an EUR item paid 100 EUR without its difference owes its lei in lei",
         {{.credit = 510, .cod = "EUR", .curs = 5.1, .devCredit = 100},
          {.ndi = 2, .debit = 500, .cod = "EUR", .curs = 5, .devDebit = 100}},
         "401",
         kLei,
         "F1 01.03 LEI 10,00",
         "F1",
         "10,00"},
        {"and is not offered in EUR",
         {{.credit = 510, .cod = "EUR", .curs = 5.1, .devCredit = 100},
          {.ndi = 2, .debit = 500, .cod = "EUR", .curs = 5, .devDebit = 100}},
         "401",
         kEur,
         "",
         "F1",
         "0,00"},
        {"an EUR invoice after lei lines on its side (a reopening's order) is an EUR item",
         {{.credit = 100},
          {.ndi = 2, .debit = 100},
          {.ndi = 3, .credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100}},
         "401",
         kEur,
         "F1 01.03 EUR 100,00",
         "F1",
         "100,00"},
        {"and owes its EUR at the day's rate in a lei document",
         {{.credit = 100},
          {.ndi = 2, .debit = 100},
          {.ndi = 3, .credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100}},
         "401",
         kLei,
         "F1 01.03 EUR 500,00",
         "F1",
         "500,00"},
        {"settlement in another currency at its rate over the invoice currency's rate",
         {{.credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100},
          {.ndi = 2, .debit = 440, .cod = "USD", .curs = 4.4, .devDebit = 100, .data = k5}},
         "401",
         kLei,
         "F1 01.03 EUR 100,00",
         "F1",
         "100,00"},
        {"overpaid is negative",
         {{.credit = 100}, {.ndi = 2, .debit = 130}},
         "401",
         kLei,
         "F1 01.03 LEI -30,00",
         "F1",
         "-30,00"},
        {"an empty mark is open, 'A' settled, other partners, accounts and analytics never",
         {{.credit = 100, .litm = ""},
          {.ndi = 2, .marca = "F2", .credit = 50, .litm = "A"},
          {.ndi = 3, .tert = 8, .marca = "F3", .credit = 70},
          {.ndi = 4, .cont = "462", .marca = "F4", .credit = 80},
          {.ndi = 5, .marca = "F5", .credit = 90, .litm = " "},
          {.ndi = 6, .cont = "401.00003", .marca = "F6", .credit = 60}},
         "401",
         kLei,
         "F1 01.03 LEI 100,00; F5 01.03 LEI 90,00",
         "F2",
         "-"},
        {"invoice lines at two rates count a payment once",
         {{.credit = 245, .cod = "EUR", .curs = 4.9, .devCredit = 50},
          {.credit = 250, .cod = "EUR", .curs = 5, .devCredit = 50},
          {.ndi = 2, .debit = 312, .cod = "EUR", .curs = 5.2, .devDebit = 60}},
         "401",
         kEur,
         "F1 01.03 EUR 40,00",
         "F1",
         "40,00"},
        {"a reference of two lines is listed once as a whole",
         {{.credit = 600}, {.credit = 400}, {.ndi = 2, .debit = 400, .data = k5}},
         "401",
         kLei,
         "F1 01.03 LEI 600,00",
         "F1",
         "600,00"},
        {"references compare without leading blanks",
         {{.marca = " F1", .credit = 100}, {.ndi = 2, .marca = "  F1", .debit = 40}},
         "401",
         kLei,
         " F1 01.03 LEI 60,00",
         "F1",
         "60,00"},
        {"a missing currency code is lei",
         {{.credit = 104, .cod = nullptr}, {.ndi = 2, .debit = 52, .cod = nullptr}},
         "401",
         kEur,
         "F1 01.03 LEI 10,00",
         "F1",
         "10,00"},
        {"a client's invoice is a debit, settled by credits",
         {{.cont = "4111", .debit = 200},
          {.ndi = 2, .cont = "4111", .credit = 50},
          {.ndi = 3, .cont = "4111", .marca = "F2", .credit = 20}},
         "4111",
         kLei,
         "F1 01.03 LEI 150,00",
         "F1",
         "150,00"},
        {"a marked settlement counts no more than its marked invoice",
         {{.credit = 1000, .litm = "A"},
          {.ndi = 2, .debit = 1000, .litm = "A"},
          {.ndi = 3, .credit = 200}},
         "401",
         kLei,
         "F1 01.03 LEI 200,00",
         "F1",
         "200,00"},
        {"settlements on another account do not count",
         {{.credit = 100}, {.ndi = 2, .cont = "5121", .debit = 40}},
         "401",
         kLei,
         "F1 01.03 LEI 100,00",
         "F1",
         "100,00"},
    };
    // An item that comes to 0 leaves the list, yet pGetFacturi still returns its row with 0,00. A
    // reference whose invoice is marked "A" gives no row at all, which the table writes as "-".
    for (const CazReferinta& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // A new company for each case, since the cases reuse the same references and document
        // numbers.
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        curs(db, "EUR", kZi, 5);
        // Needed by the USD settlement, dated 5 March: 100 USD at 4.4 over that day's 5.5 are 80
        // EUR, which leaves 20 EUR, or 100,00 lei at the document date's 5. Rate 5 on both days
        // would give 60,00 instead.
        curs(db, "EUR", k5, 5.5);
        for (const Linie& l : c.linii) adauga(db, l);
        const QString cont = QString::fromLatin1(c.cont);
        const bank::ReferinteListate lista =
            bank::FillListRefSuma(db, 7, cont, c.moneda, kZi, radacini());
        EXPECT_EQ(text(lista.randuri), QString::fromUtf8(c.lista));
        // The flag must agree with the list: set exactly when nothing is listed.
        EXPECT_EQ(lista.faraFacturi, *c.lista == '\0');
        const auto facturi = bank::pGetFacturi(db, 7, QString::fromLatin1(c.referinta), cont,
                                               c.moneda, kZi, radacini());
        // Unset would mean an account that has no invoice side, so this has to hold before the
        // result is read below. An empty result is something else: the account is fine but the
        // reference has no row.
        ASSERT_TRUE(facturi);
        EXPECT_EQ(facturi->empty() ? QStringLiteral("-")
                                   : platform::formatNumber(facturi->front().soldAzi, 2),
                  QString::fromLatin1(c.facturi));
    }
}

struct CazExtras {
    const char* nume;
    // In the order partner, account, reference, payment, receipt; the last two are amounts and may
    // be null.
    std::vector<bank::RandExtras> randuri;  // the statement's other rows
    const char* lista;                      // "" for no list
};

// What the statement's other rows settle of a reference, in their order, is not offered again:
// a reference paid in full (within the tolerance) leaves the list, a part paid leaves the rest;
// only the rows of the partner, the account and the reference count.
TEST(BankOpenReferences, TheStatementsOtherRowsAreTakenOff) {
    using platform::Variant;
    const Variant n = Variant::null();
    // Payments lower a supplier's reference and receipts raise it: 200 - 50 = 150, and 300 + 100 =
    // 400. Two rows add up before the tolerance is applied: 1000 - 600 - 399,97 leaves 0,03,
    // within 0,05, so F1 goes. " f2 " still matches F2, but 401.00003 does not match 401.
    const CazExtras cazuri[] = {
        {"a reference paid in full",
         {{7, "401", "F1", 1000, n}},
         "F2 01.03 LEI 200,00; F3 01.03 LEI 300,00"},
        {"a part paid, the reference typed in other letters and with blanks",
         {{7, "401", " f2 ", 50, 0}},
         "F1 01.03 LEI 1.000,00; F2 01.03 LEI 150,00; F3 01.03 LEI 300,00"},
        {"two rows, the second within the tolerance of the rest",
         {{7, "401", "F1", 600, 0}, {7, "401", "F1", 399.97, 0}},
         "F2 01.03 LEI 200,00; F3 01.03 LEI 300,00"},
        {"a receipt from the supplier adds to the reference",
         {{7, "401", "F3", 0, 100}},
         "F1 01.03 LEI 1.000,00; F2 01.03 LEI 200,00; F3 01.03 LEI 400,00"},
        {"another partner, an analytic account, a row without partner or reference",
         {{8, "401", "F3", 300, 0},
          {7, "401.00003", "F3", 300, 0},
          {n, "401", "F3", 300, 0},
          {7, "401", n, 300, 0}},
         "F1 01.03 LEI 1.000,00; F2 01.03 LEI 200,00; F3 01.03 LEI 300,00"},
        {"everything paid: no list",
         {{7, "401", "F1", 1000, 0}, {7, "401", "F2", 200, 0}, {7, "401", "F3", 300, 0}},
         ""},
    };
    // One company serves all cases, because the statement's rows are passed as arguments and not
    // booked. Each case therefore starts again from 1000, 200 and 300.
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    adauga(db, {.credit = 1000});
    adauga(db, {.ndi = 2, .marca = "F2", .credit = 200});
    adauga(db, {.ndi = 3, .marca = "F3", .credit = 300});
    for (const CazExtras& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const bank::ReferinteListate lista =
            bank::FillListRefSuma(db, 7, "401", kLei, kZi, radacini(), {c.randuri, 0.05});
        EXPECT_EQ(text(lista.randuri), QString::fromUtf8(c.lista));
        EXPECT_EQ(lista.faraFacturi, *c.lista == '\0');
        // A list emptied by the statement's own rows gives the same message as a partner without
        // open invoices.
        EXPECT_EQ(lista.mesaj, *c.lista == '\0'
                                   ? QStringLiteral("Nu exista facturi pentru aceasta societate !")
                                   : QString());
    }
}

// No open invoice gives the message and no list, nor does an advance with its invoice, both
// unmarked, netting to 0; a treasury advance and an account of neither side offer no list
// without a message.
TEST(BankOpenReferences, NoList) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    adauga(db, {.credit = 100, .litm = "A"});
    // The advance is a debit of 1000 and its invoice a credit of 1000 four days later; together
    // they come to 0, so F8 is not offered although neither line is marked.
    adauga(db, {.ndi = 2, .marca = "F8", .debit = 1000});
    adauga(db, {.ndi = 3, .marca = "F8", .credit = 1000, .data = k5});
    const bank::ReferinteListate fara = bank::FillListRefSuma(db, 7, "401", kLei, kZi, radacini());
    EXPECT_TRUE(fara.faraFacturi);
    EXPECT_EQ(text(fara.randuri), QString());
    EXPECT_EQ(fara.mesaj, QStringLiteral("Nu exista facturi pentru aceasta societate !"));
    // Without a message the caller can tell these accounts, to which the list does not apply, from
    // a partner who owes nothing.
    for (const char* cont : {"542", "5421"}) {
        const bank::ReferinteListate avans =
            bank::FillListRefSuma(db, 7, QString::fromLatin1(cont), kLei, kZi, radacini());
        EXPECT_TRUE(avans.faraFacturi);
        EXPECT_TRUE(avans.mesaj.isEmpty());
    }
    // Unset rather than empty: 627 belongs to neither side, so there is no direction in which to
    // count an invoice.
    EXPECT_FALSE(bank::pGetFacturi(db, 7, "F1", "627", kLei, kZi, radacini()));
}

// Choosing a line writes its reference and its value on the account's side; a currency without
// a rate on the document date is refused and writes nothing; lei needs no rate.
TEST(BankOpenReferences, ChoosingAReference) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    // USD gets no rate, which is what the last case needs in order to be refused; LEI has none
    // stored either and must pass.
    curs(db, "EUR", kZi, 5);
    struct Alegere {
        const char* cod;
        const char* cont;
        const char* rezultat;
    };
    // A supplier's amount goes to the payment and a client's to the receipt, with 0 on the other
    // side. On 627 the reference is written but both amounts stay unset, and this is not a
    // refusal.
    const Alegere cazuri[] = {
        {"LEI", "401", "F1 plata 123.46 incasare 0"},
        {"EUR", "4111", "F1 plata 0 incasare 123.46"},
        {"EUR", "627", "F1 plata - incasare -"},
        {"USD", "401", "Va rog introduceti cursul pentru valuta: USD in data: 10.03.2026"},
    };
    for (const Alegere& c : cazuri) {
        // Three decimals, to show that the written amount is rounded to 123.46.
        const bank::ReferintaDeschisa r{"F1", kZi, QString::fromLatin1(c.cod), 0, 123.456};
        const bank::AlegereReferinta a =
            bank::alegeReferinta(db, r, QString::fromLatin1(c.cont), kZi, radacini());
        auto suma = [](const std::optional<double>& v) {
            // QString::number prints six significant digits, so an unrounded 123.456 would appear
            // in full. An unset amount prints "-", apart from a written 0.
            return v ? QString::number(*v) : QStringLiteral("-");
        };
        const QString scris = a.marca + " plata " + suma(a.plata) + " incasare " + suma(a.incasare);
        // Both branches compare with the same expected text, so a refusal that is missing or out
        // of place fails as well.
        if (a.refuz.isEmpty()) {
            EXPECT_EQ(scris, QString::fromLatin1(c.rezultat));
        } else {
            EXPECT_EQ(a.refuz, QString::fromLatin1(c.rezultat));
            // The leading blank follows an empty reference: a refusal must leave the reference and
            // both amounts unwritten.
            EXPECT_EQ(scris, QStringLiteral(" plata - incasare -"));
        }
    }
}

}  // namespace
