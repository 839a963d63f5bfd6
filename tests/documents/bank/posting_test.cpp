/*
 * Checks the amounts a bank posting writes and how it settles references, from single notes to
 * references paid in parts, revalued or reversed. Each case puts lines in the journal of a fresh
 * company, adds work rows and posts them with SalvareDateInInregistrari. The note is then compared
 * as text, and the reference is read back through pGetFacturi or FillListRefSuma and through the
 * mark 'A' in LITM. Journal lines must be in place before the posting, since the open amount and
 * the book value are computed from them.
 */
#include <gtest/gtest.h>

#include "PostingFixture.h"
#include "data/CurrencyItems.h"
#include "documents/bank/OpenReferences.h"
#include "journal/Reversal.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"

using namespace banktest;

namespace {

// 1000 lei owed to the supplier on 401 under reference F1, so a payment debits 401 to settle it.
const Linie kFacturaLei{.credit = 1000};
// 100 EUR at 4.9 make the 490 lei of book value. Against the day's rate of 5, settling it in full
// costs 10 lei of difference.
const Linie kFacturaEur{.credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100};
// The same amounts as a claim on a client: a debit on 4111, settled by a receipt that credits it.
// A higher rate is therefore a gain here and a loss for the supplier's invoice.
const Linie kFacturaClientEur{
    .cont = "4111", .debit = 490, .cod = "EUR", .curs = 4.9, .devDebit = 100};
// No EUR rate is stored for this day, so a posting that has to look one up would be refused.
const QDate kZiFaraCurs(2026, 3, 11);

// Takes the header by value and changes only the date, so the document's own rate stays.
bank::AntetPostare faraCurs(bank::AntetPostare antet) {
    antet.data = kZiFaraCurs;
    return antet;
}

struct Caz {
    const char* nume;
    // Lines already in the journal, all in note 1, so the posted note becomes 2; when empty, the
    // posted note is 1.
    std::vector<Linie> jurnal;
    bank::AntetPostare antet;
    // Rows of a single document, numbered from 1 in this order; each writes its lines before the
    // next row's.
    std::vector<Rand> randuri;
    // Each line reads: number, account, debit/credit in lei, debit/credit in currency, code, rate,
    // partner or '-', reference. Lei lines have rate 0, and only the line on the row's own account
    // can carry a partner.
    const char* linii;
    // Whether lines of F1 end up marked 'A', which happens only when the rows settle it in full or
    // within the tolerance.
    bool marcat;
};

// Every line of the note, by case; the note follows the lines already in the journal.
TEST(BankPosting, LinesOfTheNote) {
    // The partner line takes the book value of what is paid, the bank line the money moved, and
    // 665 or 765 the difference. Overpaying 100 EUR held at 4.9 with 110 EUR at 5 debits 401 with
    // 490 + 10 x 5 = 540 lei, hence the rate 540 / 110 = 4.9091; the bank gives 550 and 665 takes
    // 10. A payment of 99.99 EUR still clears all 490 lei: the bank gives 499.95, 665 takes 10,
    // and the missing 0.01 EUR goes to 768 as 0.05 lei.
    const Caz cazuri[] = {
        {"lei payment without reference",
         {},
         lei(),
         {{.plata = 100}},
         "1 401 100.00/0.00 0.00/0.00 LEI 0 7 B1; 2 5121 0.00/100.00 0.00/0.00 LEI 0 - B1",
         false},
        {"receipt at 4.5 without reference",
         {},
         valuta(4.5),
         {{.cont = "4111", .incasare = 10}},
         "1 4111 0.00/45.00 0.00/10.00 EUR 4.5 7 B1; 2 5121 45.00/0.00 10.00/0.00 EUR 4.5 - B1",
         false},
        {"rate box 0 is rate 1",
         {},
         valuta(0),
         {{.plata = 10}},
         "1 401 10.00/0.00 10.00/0.00 EUR 1 7 B1; 2 5121 0.00/10.00 0.00/10.00 EUR 1 - B1",
         false},
        {"three rows without references",
         {},
         lei(),
         {{.plata = 1},
          {.cont = "627", .tert = std::nullopt, .plata = 2},
          {.cont = "4111", .marca = "X", .incasare = 3}},
         "1 401 1.00/0.00 0.00/0.00 LEI 0 7 B1; 2 5121 0.00/1.00 0.00/0.00 LEI 0 - B1; "
         "3 627 2.00/0.00 0.00/0.00 LEI 0 - B1; 4 5121 0.00/2.00 0.00/0.00 LEI 0 - B1; "
         "5 4111 0.00/3.00 0.00/0.00 LEI 0 7 X; 6 5121 3.00/0.00 0.00/0.00 LEI 0 - X",
         false},
        {"lei shortfall equal to the tolerance: full",
         {kFacturaLei},
         lei(),
         {{.marca = "F1", .plata = 999.95}},
         "1 401 1000.00/0.00 0.00/0.00 LEI 0 7 F1; 2 5121 0.00/999.95 0.00/0.00 LEI 0 - F1; "
         "3 768 0.00/0.05 0.00/0.00 LEI 0 - F1",
         true},
        {"lei shortfall above the tolerance: partial",
         {kFacturaLei},
         lei(),
         {{.marca = "F1", .plata = 999.94}},
         "1 401 999.94/0.00 0.00/0.00 LEI 0 7 F1; 2 5121 0.00/999.94 0.00/0.00 LEI 0 - F1",
         false},
        {"EUR reference overpaid: the excess stays with the partner at the document's rate",
         {kFacturaEur},
         valuta(5),
         {{.marca = "F1", .plata = 110}},
         "1 401 540.00/0.00 110.00/0.00 EUR 4.9091 7 F1; "
         "2 5121 0.00/550.00 0.00/110.00 EUR 5 - F1; 3 665 10.00/0.00 0.00/0.00 EUR 4.9 - F1",
         false},
        {"lei reference overpaid beyond the tolerance",
         {kFacturaLei},
         lei(),
         {{.marca = "F1", .plata = 5000}},
         "1 401 5000.00/0.00 0.00/0.00 LEI 0 7 F1; 2 5121 0.00/5000.00 0.00/0.00 LEI 0 - F1",
         false},
        {"lei reference overpaid within the tolerance: full",
         {kFacturaLei},
         lei(),
         {{.marca = "F1", .plata = 1000.05}},
         "1 401 1000.00/0.00 0.00/0.00 LEI 0 7 F1; 2 5121 0.00/1000.05 0.00/0.00 LEI 0 - F1; "
         "3 668 0.05/0.00 0.00/0.00 LEI 0 - F1",
         true},
        {"supplier payment short within the tolerance, D above F",
         {kFacturaEur},
         valuta(5),
         {{.marca = "F1", .plata = 99.99}},
         "1 401 490.00/0.00 100.00/0.00 EUR 4.9 7 F1; 2 5121 0.00/499.95 0.00/99.99 EUR 5 - F1; "
         "3 665 10.00/0.00 0.00/0.00 EUR 4.9 - F1; 4 768 0.00/0.05 0.00/0.01 EUR 5 - F1",
         true},
        {"lei document settling an EUR reference: its book value and its currency",
         {kFacturaEur},
         lei(),
         {{.marca = "F1", .plata = 500}},
         "1 401 490.00/0.00 100.00/0.00 EUR 4.9 7 F1; 2 5121 0.00/500.00 0.00/0.00 LEI 0 - F1; "
         "3 665 10.00/0.00 0.00/0.00 LEI 0 - F1",
         true},
        {"lei document paying part of an EUR reference at the day's rate",
         {kFacturaEur},
         lei(),
         {{.marca = "F1", .plata = 200}},
         "1 401 196.00/0.00 40.00/0.00 EUR 4.9 7 F1; 2 5121 0.00/200.00 0.00/0.00 LEI 0 - F1; "
         "3 665 4.00/0.00 0.00/0.00 LEI 0 - F1",
         false},
        {"EUR reference paid at the bank's own rate: its book value, the whole difference a loss",
         {kFacturaEur},
         valuta(5.02),
         {{.marca = "F1", .plata = 100}},
         "1 401 490.00/0.00 100.00/0.00 EUR 4.9 7 F1; 2 5121 0.00/502.00 0.00/100.00 EUR 5.02 - "
         "F1; 3 665 12.00/0.00 0.00/0.00 EUR 4.9 - F1",
         true},
        {"part of an EUR reference: the lei in proportion",
         {kFacturaEur},
         valuta(5.02),
         {{.marca = "F1", .plata = 40}},
         "1 401 196.00/0.00 40.00/0.00 EUR 4.9 7 F1; 2 5121 0.00/200.80 0.00/40.00 EUR 5.02 - "
         "F1; 3 665 4.80/0.00 0.00/0.00 EUR 4.9 - F1",
         false},
        {"EUR receipt from a client above the book value: a gain",
         {kFacturaClientEur},
         valuta(5.02),
         {{.cont = "4111", .marca = "F1", .incasare = 100}},
         "1 4111 0.00/490.00 0.00/100.00 EUR 4.9 7 F1; 2 5121 502.00/0.00 100.00/0.00 EUR 5.02 - "
         "F1; 3 765 0.00/12.00 0.00/0.00 EUR 4.9 - F1",
         true},
        {"EUR receipt from a client below the book value: a loss",
         {kFacturaClientEur},
         valuta(4.8),
         {{.cont = "4111", .marca = "F1", .incasare = 100}},
         "1 4111 0.00/490.00 0.00/100.00 EUR 4.9 7 F1; 2 5121 480.00/0.00 100.00/0.00 EUR 4.8 - "
         "F1; 3 665 10.00/0.00 0.00/0.00 EUR 4.9 - F1",
         true},
        {"EUR document on a day without a stored rate: the book value needs none",
         {kFacturaEur},
         faraCurs(valuta(5)),
         {{.marca = "F1", .plata = 100}},
         "1 401 490.00/0.00 100.00/0.00 EUR 4.9 7 F1; 2 5121 0.00/500.00 0.00/100.00 EUR 5 - F1; "
         "3 665 10.00/0.00 0.00/0.00 EUR 4.9 - F1",
         true},
        {"the reference's rate is its first open line's on the row's account",
         {{.cont = "462", .credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100},
          {.credit = 500, .cod = "EUR", .curs = 5, .devCredit = 100}},
         valuta(5),
         {{.marca = "F1", .plata = 100}},
         "1 401 500.00/0.00 100.00/0.00 EUR 5 7 F1; 2 5121 0.00/500.00 0.00/100.00 EUR 5 - F1",
         true},
        {"a supplier's refund of an advance, short within the tolerance: full",
         {kFacturaLei, {.debit = 5000}},
         lei(),
         {{.marca = "F1", .incasare = 3999.95}},
         "1 401 0.00/4000.00 0.00/0.00 LEI 0 7 F1; 2 5121 3999.95/0.00 0.00/0.00 LEI 0 - F1; "
         "3 668 0.05/0.00 0.00/0.00 LEI 0 - F1",
         true},
        {"a refund to a client, over within the tolerance: full",
         {{.cont = "4111", .debit = 1000}, {.cont = "4111", .credit = 1500}},
         lei(),
         {{.cont = "4111", .marca = "F1", .plata = 500.05}},
         "1 4111 500.00/0.00 0.00/0.00 LEI 0 7 F1; 2 5121 0.00/500.05 0.00/0.00 LEI 0 - F1; "
         "3 668 0.05/0.00 0.00/0.00 LEI 0 - F1",
         true},
        {"receipt on a reference with credit lines only is plain",
         {kFacturaLei},
         lei(),
         {{.cont = "4111", .marca = "F1", .incasare = 5}},
         "1 4111 0.00/5.00 0.00/0.00 LEI 0 7 F1; 2 5121 5.00/0.00 0.00/0.00 LEI 0 - F1",
         false},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // A new company for each case keeps note numbers and the repeated reference F1 from
        // mixing.
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        companie(db);
        for (const Linie& l : c.jurnal) adauga(db, l);
        int nr = 0;
        for (const Rand& r : c.randuri) adauga(db, r, ++nr);
        antetSalvat(db);
        const long ndi = bank::SalvareDateInInregistrari(db, kUser, c.antet, parametri());
        EXPECT_EQ(ndi, c.jurnal.empty() ? 1 : 2);
        EXPECT_EQ(linii(db, ndi), QString::fromUtf8(c.linii));
        // Tests only that some line of F1 is marked, not how many; SettlementOfAReference names
        // the marked lines one by one.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE MARCA = 'F1' "
                                           "AND LITM = 'A'"))
                          .toInt() > 0,
                  c.marcat);
        // A successful posting removes both the rows and the header.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT (SELECT count(*) FROM vu_Banca) + "
                                           "(SELECT count(*) FROM vu_Banc2)"))
                      .toInt(),
                  0);
    }
}

struct Sir {
    const char* nume;
    // Unlike in the cases above, lines may name their note, so a reference can have a history of
    // several notes.
    std::vector<Linie> jurnal;
    // The paid amounts are in lei, since each document here is posted with the lei header.
    std::vector<Rand> plati;  // each posted as a document of its own
    // Amounts are separated by a blank, in the order of posting.
    const char*
        deschis;  // F1's open amount on the row's account after each document, "-" when none
    // Ordered by note and line. The reference is shown as stored, so one typed with a leading
    // blank shows two blanks before it.
    const char* marcate;      // "NDI CONT MARCA" of the lines marked at the end
    // When set, only one posting takes place, after the last row, and deschis holds a single
    // amount.
    bool unDocument = false;  // the payments are the rows of one document
};

// What a reference's open amount measures is what its settlement marks: the partner's lines of
// the reference, compared without leading blanks, on the row's account itself, never its
// analytics; a reference is marked only when settled as a whole, and an excess stays open as an
// advance.
TEST(BankPosting, SettlementOfAReference) {
    // A payment on 401 lowers what is owed and a receipt on it raises it: 600 + 400 - 400 leaves
    // 600, then 200 more leaves 400, while a receipt of 1000 turns 1000 into 2000. Paying 1300 on
    // 401, where 300 is owed, gives -1000 although 401.00003 still owes 1000. A refund starts from
    // an advance: 1000 - 5000 = -4000, and receiving 4000 brings it to 0. In the last case the two
    // marked lines cancel out, so only the new 200 is open.
    const Sir cazuri[] = {
        {"two invoice lines paid 400, then 200, still owe 400",
         {{.credit = 600}, {.credit = 400}},
         {{.marca = "F1", .plata = 400}, {.marca = "F1", .plata = 200}},
         "600,00 400,00",
         ""},
        {"the last 400 settles the whole",
         {{.credit = 600}, {.credit = 400}, {.ndi = 2, .debit = 600}},
         {{.marca = "F1", .plata = 400}},
         "-",
         "1 401 F1; 1 401 F1; 2 401 F1; 3 401 F1"},
        {"an overpayment stays open as an advance",
         {{.credit = 1000}},
         {{.marca = "F1", .plata = 5000}},
         "-4.000,00",
         ""},
        {"a row on 401 settles its own account, never an invoice on 401.00003",
         {{.cont = "401.00003", .credit = 1000}, {.ndi = 2, .credit = 300}},
         {{.marca = "F1", .plata = 300}},
         "-",
         "2 401 F1; 3 401 F1"},
        {"a row on 401 paying both invoices leaves an advance on 401",
         {{.cont = "401.00003", .credit = 1000}, {.ndi = 2, .credit = 300}},
         {{.marca = "F1", .plata = 1300}},
         "-1.000,00",
         ""},
        {"a settlement typed with a leading blank",
         {{.credit = 1000}, {.ndi = 2, .marca = " F1", .debit = 400}},
         {{.marca = "F1", .plata = 600}},
         "-",
         "1 401 F1; 2 401  F1; 3 401 F1"},
        {"a missing currency code is lei",
         {{.credit = 1000, .cod = nullptr}},
         {{.marca = "F1", .plata = 1000}},
         "-",
         "1 401 F1; 2 401 F1"},
        {"a receipt from a supplier adds to the reference",
         {{.credit = 1000}},
         {{.marca = "F1", .incasare = 1000}},
         "2.000,00",
         ""},
        {"a refund paid to a client adds to the reference",
         {{.cont = "4111", .debit = 1000}},
         {{.cont = "4111", .marca = "F1", .plata = 1000}},
         "2.000,00",
         ""},
        {"a supplier's refund of an advance settles the reference",
         {{.credit = 1000}, {.ndi = 2, .debit = 5000}},
         {{.marca = "F1", .incasare = 4000}},
         "-",
         "1 401 F1; 2 401 F1; 3 401 F1"},
        {"two rows of one document: the second is an advance",
         {{.credit = 1000}},
         {{.marca = "F1", .plata = 1000}, {.marca = "F1", .plata = 1000}},
         "-1.000,00",
         "",
         true},
        {"a settled reference with a new line owes the new line",
         {{.credit = 1000, .litm = "A"},
          {.ndi = 2, .debit = 1000, .litm = "A"},
          {.ndi = 3, .credit = 200}},
         {{.marca = "F1", .plata = 200}},
         "-",
         "1 401 F1; 2 401 F1; 3 401 F1; 4 401 F1"},
    };
    for (const Sir& c : cazuri) {
        SCOPED_TRACE(c.nume);
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        companie(db);
        for (const Linie& l : c.jurnal) adauga(db, l);
        QStringList deschis;
        int nr = 0;
        for (const Rand& r : c.plati) {
            adauga(db, r, ++nr);
            // Rows of one document gather in the work table until the last is in; nr then equals
            // the number of payments.
            if (c.unDocument && nr < static_cast<int>(c.plati.size())) continue;
            // The posting empties the work table, so the next document numbers its rows from 1
            // again.
            nr = 0;
            bank::SalvareDateInInregistrari(db, kUser, lei(), parametri());
            // Asks as a lei document would, so the open amount comes back in lei. The list is
            // empty once nothing is open on the row's account; an advance is still listed, with a
            // negative amount.
            const auto f = bank::pGetFacturi(db, 7, "F1", QString::fromLatin1(r.cont),
                                             bank::monedaDocument(true, {}, 0), kZi, radacini());
            deschis << (f->empty() ? QStringLiteral("-")
                                   : platform::formatNumber(f->front().soldAzi, 2));
        }
        EXPECT_EQ(deschis.join(QLatin1Char(' ')), QString::fromUtf8(c.deschis));
        // group_concat over no rows is NULL; ifnull turns it into the empty text that unmarked
        // cases expect.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT ifnull(group_concat(t, '; '), '') FROM (SELECT "
                                           "NDI || ' ' || CONT || ' ' || MARCA AS t FROM Vu_LINII "
                                           "WHERE LITM = 'A' ORDER BY NDI, NRLINIE)"))
                      .toText(),
                  QString::fromUtf8(c.marcate));
    }
}

// A payment reversed, in red or in black, opens its reference again: it is listed with what is
// owed, paying it again is accepted, and the new payment settles it.
TEST(BankPosting, AReversedPaymentOpensItsReferenceAgain) {
    for (const journal::TipStornare tip :
         {journal::TipStornare::Rosu, journal::TipStornare::Negru}) {
        SCOPED_TRACE(journal::reversalErrorTitle(tip).toStdString());
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        companie(db);
        adauga(db, kFacturaLei);
        // What F1 still owes in lei on 401, or "-" when it is not listed as open.
        const auto deschis = [&] {
            const auto f = bank::pGetFacturi(db, 7, "F1", QStringLiteral("401"),
                                             bank::monedaDocument(true, {}, 0), kZi, radacini());
            return f->empty() ? QStringLiteral("-") : platform::formatNumber(f->front().soldAzi, 2);
        };
        // Counts over the whole journal, which is enough because F1 is the only reference in it.
        const auto marcate = [&] {
            return db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE LITM = 'A'"))
                .toInt64();
        };
        adauga(db, Rand{.marca = "F1", .plata = 1000}, 1);
        const long plata = bank::SalvareDateInInregistrari(db, kUser, lei(), parametri());
        EXPECT_EQ(deschis(), QStringLiteral("-"));
        // The invoice line and the payment's partner line; the bank line is not marked.
        EXPECT_EQ(marcate(), 2);
        journal::StornareNota(db, plata, kZi, QStringLiteral("ST1"), tip);
        EXPECT_EQ(deschis(), QStringLiteral("1.000,00"));
        // The reversal must also take the marks off the invoice and the payment, otherwise F1
        // would count as settled and a new payment on it would be refused.
        EXPECT_EQ(marcate(), 0);
        adauga(db, Rand{.marca = "F1", .plata = 1000}, 1);
        EXPECT_NO_THROW(bank::SalvareDateInInregistrari(db, kUser, lei(), parametri()));
        EXPECT_EQ(deschis(), QStringLiteral("-"));
        // The invoice, the first payment, its reversal and the second payment: 1000 - 1000 + 1000
        // - 1000 = 0, all marked together.
        EXPECT_EQ(marcate(), 4);
    }
}

struct Achitari {
    const char* nume;
    Linie factura;
    bank::AntetPostare antet;
    // The parts add up to the whole invoice; a part that leaves more than the tolerance open must
    // not mark it.
    std::vector<Rand> plati;  // each posted as a document of its own
};

// A currency reference paid in parts, whatever the document's money, ends at 0 lei and 0 in its
// currency, marked.
TEST(BankPosting, ACurrencyReferencePaidInPartsEndsAtZero) {
    // Each part takes its share of the 490 lei of book value, whatever the rate paid: 40 EUR take
    // 196 and 60 take 294. With uneven parts 33.33 EUR take 163.32 and 66.67 take 326.68, so
    // rounding leaves no ban behind. The lei payments of 200 and 300 count as 40 and 60 EUR at the
    // day's rate of 5.
    const Achitari cazuri[] = {
        {"EUR payments of 40 and 60",
         kFacturaEur,
         valuta(5.02),
         {{.marca = "F1", .plata = 40}, {.marca = "F1", .plata = 60}}},
        {"EUR payments of 33.33 and 66.67",
         kFacturaEur,
         valuta(5.02),
         {{.marca = "F1", .plata = 33.33}, {.marca = "F1", .plata = 66.67}}},
        {"lei payments of 200 and 300",
         kFacturaEur,
         lei(),
         {{.marca = "F1", .plata = 200}, {.marca = "F1", .plata = 300}}},
        {"EUR receipts of 30 and 70",
         kFacturaClientEur,
         valuta(4.8),
         {{.cont = "4111", .marca = "F1", .incasare = 30},
          {.cont = "4111", .marca = "F1", .incasare = 70}}},
    };
    for (const Achitari& c : cazuri) {
        SCOPED_TRACE(c.nume);
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        companie(db);
        adauga(db, c.factura);
        for (const Rand& r : c.plati) {
            // The number 1 can be used again because the posting before it removed its row.
            adauga(db, r, 1);
            antetSalvat(db);
            bank::SalvareDateInInregistrari(db, kUser, c.antet, parametri());
        }
        // Only the lines on the partner's account carry partner 7, so bank and difference lines
        // stay out of the sums. The last figure is 1 only if each of these lines is marked.
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT printf('%.2f %.2f %d', total(DEBIT - CREDIT), "
                                     "total(DEVDEBIT - DEVCREDIT), min(ifnull(LITM, '') = 'A')) "
                                     "FROM Vu_LINII WHERE TERT = 7"))
                .toText(),
            QStringLiteral("0.00 0.00 1"));
    }
}

// An EUR item owing only lei (F1, 100 EUR at 5,10, paid 100 EUR at 5,00 without the difference)
// is paid in lei, 10 lei that move no currency: F1 ends at 0 lei and 0 EUR, marked.
TEST(BankPosting, AnItemOwingOnlyLeiIsPaidInLei) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    companie(db);
    adauga(db, {.credit = 510, .cod = "EUR", .curs = 5.1, .devCredit = 100});
    // Clears all 100 EUR but only 500 of the 510 lei, so 10 lei stay open with no currency behind
    // them.
    adauga(db, {.ndi = 2, .debit = 500, .cod = "EUR", .curs = 5, .devDebit = 100, .data = kZi});
    adauga(db, {.marca = "F1", .plata = 10}, 1);
    antetSalvat(db);
    const long ndi = bank::SalvareDateInInregistrari(db, kUser, lei(), parametri());
    // The currency columns must be 0: converted at the day's rate of 5, the 10 lei would move 2
    // EUR the reference does not owe.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(CONT || ' ' || DEBIT || ' ' || CREDIT "
                                       "|| ' ' || DEVDEBIT || ' ' || DEVCREDIT, '; ') FROM "
                                       "(SELECT * FROM Vu_LINII WHERE NDI = ? ORDER BY NRLINIE)"),
                        {ndi})
                  .toText(),
              QStringLiteral("401 10.0 0.0 0.0 0.0; 5121 0.0 10.0 0.0 0.0"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT printf('%.2f %.2f %d', total(DEBIT - CREDIT), "
                                       "total(DEVDEBIT - DEVCREDIT), min(ifnull(LITM, '') = 'A')) "
                                       "FROM Vu_LINII WHERE TERT = 7"))
                  .toText(),
              QStringLiteral("0.00 0.00 1"));
}

// A currency reference revalued before it is paid is settled at its book value, the revaluation
// having moved its lei and not its currency: F1, 100 EUR at 4,80, revalued by 20 lei, is offered
// as 100 EUR holding 500 lei; 100 EUR paid at 5,02 post 401 D 500 and 2 lei of difference, 500
// lei paid on a day of 5,00 none. F1 ends at 0 lei and 0 EUR, marked.
TEST(BankPosting, ARevaluedReferenceIsSettledAtItsBookValue) {
    const struct {
        const char* nume;
        bank::AntetPostare antet;
        // Both what is paid and what the list must offer, in the document's own money.
        double plata;
        const char* linii;
    } cazuri[] = {
        {"100 EUR at 5.02", valuta(5.02), 100,
         "1 401 500.00/0.00 100.00/0.00 EUR 5 7 F1; 2 5121 0.00/502.00 0.00/100.00 EUR 5.02 - F1; "
         "3 665 2.00/0.00 0.00/0.00 EUR 0 - F1"},
        {"500 lei", lei(), 500,
         "1 401 500.00/0.00 100.00/0.00 EUR 5 7 F1; 2 5121 0.00/500.00 0.00/0.00 LEI 0 - F1"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        companie(db);
        adauga(db, {.credit = 480,
                    .cod = "EUR",
                    .curs = 4.8,
                    .devCredit = 100,
                    .data = QDate(2026, 1, 5)});
        // Adds 20 lei and no currency, so the book value rises to 500 lei for 100 EUR, a rate of 5
        // in place of the invoice's 4.8.
        adauga(db, {.ndi = 2, .credit = 20, .data = QDate(2026, 1, 31), .doc = "REEVALUARE"});

        const bank::MonedaDocument moneda =
            bank::monedaDocument(c.antet.lei, c.antet.codValuta, c.antet.curs);
        const bank::ReferinteListate lista =
            bank::FillListRefSuma(db, 7, QStringLiteral("401"), moneda, kZi, radacini());
        // Stops the test here if the list is empty, since the next lines read its first row.
        ASSERT_EQ(lista.randuri.size(), 1u);
        // sold is in the reference's currency and soldLei is its book value, the same for both
        // documents; soldAzi is in the document's money, 100 for EUR and 500 for lei.
        EXPECT_DOUBLE_EQ(lista.randuri[0].sold, 100);
        EXPECT_DOUBLE_EQ(lista.randuri[0].soldLei, 500);
        EXPECT_NEAR(lista.randuri[0].soldAzi, c.plata, 1e-9);

        adauga(db, Rand{.marca = "F1", .plata = c.plata}, 1);
        antetSalvat(db);
        const long ndi = bank::SalvareDateInInregistrari(db, kUser, c.antet, parametri());
        // At 5.02 the bank gives 502 lei for 500 of book value, so 665 takes 2. Paid with 500 lei
        // nothing is left over, and no third line is written.
        EXPECT_EQ(linii(db, ndi), QString::fromUtf8(c.linii));
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT printf('%.2f %.2f %d', total(DEBIT - CREDIT), "
                                     "total(DEVDEBIT - DEVCREDIT), min(ifnull(LITM, '') = 'A')) "
                                     "FROM Vu_LINII WHERE TERT = 7"))
                .toText(),
            QStringLiteral("0.00 0.00 1"));
    }
}

// Lei paid under a currency reference settle its currency at its book value so far: F1, 100 EUR
// at 4,80 revalued to 500 lei, then paid 250 lei in "Diverse", owes 50 EUR holding 250 lei, not
// the 47,92 EUR its invoice's rate would leave.
TEST(BankPosting, LeiPaidUnderARevaluedReferenceSettleItAtItsBookValue) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    companie(db);
    adauga(db,
           {.credit = 480, .cod = "EUR", .curs = 4.8, .devCredit = 100, .data = QDate(2026, 1, 5)});
    adauga(db, {.ndi = 2, .credit = 20, .data = QDate(2026, 1, 31), .doc = "REEVALUARE"});
    // The line moves no currency itself, so the list has to work out the EUR it settles: 250 lei
    // at the book rate of 500 / 100 = 5 are 50 EUR. At the invoice's 4.8 they would be 52.08.
    adauga(db, {.ndi = 3, .debit = 250, .data = QDate(2026, 2, 10), .doc = "NC3"});
    const bank::ReferinteListate lista = bank::FillListRefSuma(
        db, 7, QStringLiteral("401"), bank::monedaDocument(false, "EUR", 5), kZi, radacini());
    ASSERT_EQ(lista.randuri.size(), 1u);
    // The currency settled by lei comes from a division, so the sums are rounded to two decimals
    // before the comparison.
    EXPECT_DOUBLE_EQ(platform::laBan(lista.randuri[0].sold), 50);
    EXPECT_DOUBLE_EQ(platform::laBan(lista.randuri[0].soldLei), 250);
}

// A payment in lei reversed in red under any explanation owes the currency again.
TEST(BankPosting, APaymentInLeiReversedInRedOwesTheCurrencyAgain) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    companie(db);
    adauga(
        db,
        {.credit = 4900, .cod = "EUR", .curs = 4.9, .devCredit = 1000, .data = QDate(2026, 1, 5)});
    // 2450 lei at the book rate of 4.9 settle 500 of the 1000 EUR.
    adauga(db, {.ndi = 2, .debit = 2450, .data = QDate(2026, 2, 10), .doc = "OP2"});
    // A reversal in red stays on the debit side with a minus. It must give back the same 500 EUR,
    // although the line holds no currency amount.
    adauga(db, {.ndi = 3, .debit = -2450, .data = QDate(2026, 2, 11), .doc = "OP2"});
    const bank::ReferinteListate lista = bank::FillListRefSuma(
        db, 7, QStringLiteral("401"), bank::monedaDocument(false, "EUR", 5), kZi, radacini());
    ASSERT_EQ(lista.randuri.size(), 1u);
    EXPECT_DOUBLE_EQ(platform::laBan(lista.randuri[0].sold), 1000);
    EXPECT_DOUBLE_EQ(platform::laBan(lista.randuri[0].soldLei), 4900);
}

// An item its book value keeps in lei (F1, 164,78 EUR at 4,41 revalued by 4,94 lei, then paid
// 728,33 lei without the difference: its lei turned over beyond its currency's) owes its lei,
// 3,29, and nothing of the 0,74 EUR the lei payment left: offered and paid in lei, no currency
// moved, as a lei item (the same carried into a new year as 3,29 lei); it ends at 0 lei, marked.
TEST(BankPosting, AnItemKeptInLeiIsOfferedAndPaidInLei) {
    // The lei are 726.68 + 4.94 - 728.33 = 3.29. The book rate is 731.62 / 164.78, about 4.44, so
    // the payment settles 164.04 EUR and leaves the 0.74 EUR that must not be offered.
    const std::vector<Linie> tinutInLei{
        {.credit = 726.68,
         .cod = "EUR",
         .curs = 4.41,
         .devCredit = 164.78,
         .data = QDate(2026, 1, 5)},
        {.ndi = 2, .credit = 4.94, .data = QDate(2026, 1, 31), .doc = "REEVALUARE"},
        {.ndi = 3, .debit = 728.33, .data = QDate(2026, 2, 10), .doc = "NC3"}};
    // The same 3.29 lei as a plain lei item, to show that both are offered and paid alike.
    const std::vector<Linie> inLei{{.credit = 3.29}};
    const struct {
        const char* nume;
        std::vector<Linie> jurnal;
        bank::AntetPostare antet;
        // The exact open amount in the document's money, 3.29 / 5 = 0.658 EUR, while the payment
        // below it is a sum with two decimals, 0.66. At 5 this makes 3.30 lei, and the 0.01 over
        // the debt goes to 665.
        double oferit;
        double plata;
        const char* linii;
    } cazuri[] = {
        {"lei document", tinutInLei, lei(), 3.29, 3.29,
         "1 401 3.29/0.00 0.00/0.00 LEI 0 7 F1; 2 5121 0.00/3.29 0.00/0.00 LEI 0 - F1"},
        {"EUR document at 5", tinutInLei, valuta(5), 0.658, 0.66,
         "1 401 3.29/0.00 0.00/0.00 LEI 0 7 F1; 2 5121 0.00/3.30 0.00/0.66 EUR 5 - F1; "
         "3 665 0.01/0.00 0.00/0.00 EUR 0 - F1"},
        {"a lei item in an EUR document", inLei, valuta(5), 0.658, 0.66,
         "1 401 3.29/0.00 0.00/0.00 LEI 0 7 F1; 2 5121 0.00/3.30 0.00/0.66 EUR 5 - F1; "
         "3 665 0.01/0.00 0.00/0.00 EUR 4.9 - F1"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        companie(db);
        for (const Linie& l : c.jurnal) adauga(db, l);

        const bank::ReferinteListate lista = bank::FillListRefSuma(
            db, 7, QStringLiteral("401"),
            bank::monedaDocument(c.antet.lei, c.antet.codValuta, c.antet.curs), kZi, radacini());
        ASSERT_EQ(lista.randuri.size(), 1u);
        // The item is listed as lei although its invoice was entered in EUR, and this is what
        // keeps the payment from moving currency on 401.
        EXPECT_EQ(lista.randuri[0].cod, QStringLiteral("LEI"));
        EXPECT_NEAR(lista.randuri[0].soldAzi, c.oferit, 1e-9);

        adauga(db, Rand{.marca = "F1", .plata = c.plata}, 1);
        antetSalvat(db);
        const long ndi = bank::SalvareDateInInregistrari(db, kUser, c.antet, parametri());
        // In the EUR document only the bank line carries EUR; the partner line stays in lei, so
        // the invoice's currency is not touched again.
        EXPECT_EQ(linii(db, ndi), QString::fromUtf8(c.linii));
        // Its lines net to 0 lei, its book value is settled, and they are marked.
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT printf('%.2f %d %d', total(ART_LEI), %1, "
                                     "min(LITM = 'A')) FROM (SELECT %2, ifnull(l.LITM, '') "
                                     "AS LITM FROM Vu_LINII l WHERE l.TERT = 7)")
                          .arg(data::articolSoldatSql(), data::coloaneArticol(QStringLiteral("l"))))
                .toText(),
            QStringLiteral("0.00 1 1"));
    }
}

}  // namespace
