/*
 * Posts small cash documents and compares the accounting note each one produces, as text or as lei
 * amounts, with values worked out by hand. A test seeds a database with journal lines and document
 * rows, saves the header, then calls the posting, whose returned number selects the note to read
 * back. The first test covers the layout of the note, the second what a currency reference still
 * owes afterwards, and the third rounding. Journal lines must go in before the posting, since they
 * supply the booked rate and value that exchange differences are measured against.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CashPostingFixture.h"
#include "data/CurrencyItems.h"
#include "support/LoggedInCompany.h"

using namespace cashpost_test;

namespace {

// One posting and the note it must give. The journal lines may be left empty, and then every
// amount in currency is valued at the header's rate.
struct Caz {
    const char* nume;
    std::vector<Factura> jurnal;
    cash::AntetPostare antet;
    // The expected notes show the defaults of a row: without a cont it posts to 4111, without a
    // tert it carries partner 7, and std::nullopt removes the partner, printed as "-".
    std::vector<Rand> randuri;
    // One entry per note line, joined by "; ": line number, account, debit/credit in lei,
    // debit/credit in currency, currency code, rate, partner, reference. Row lines end with "v",
    // the VAT rate, a slash and linRef, so "v19/5" is 19% in group 5. Cash and exchange lines have
    // no such ending. An empty reference leaves its blank behind, so spaces in these strings
    // matter.
    const char* linii;
};

// Every line of the note, by case; the note follows the lines already in the journal.
TEST(CashPosting, LinesOfTheNote) {
    // Booked under partner 7, so a row naming F1 without a partner does not find this 4.5 and is
    // valued at the document's 5.
    const Factura eur45{.marca = "F1", .debit = 450, .cod = "EUR", .curs = 4.5};
    // Cash lines follow the order of the groups, not of the rows: group 2 entered before group 1
    // still gets the later cash line. Rows with the same linRef but different references get
    // separate cash lines, as do a receipt and a payment of one group. The exchange line comes
    // last and carries the booked rate. For 200 EUR booked at 5 and received at 4.5, 4111 is
    // credited 1000, cash is debited 900, and 665 takes the missing 100.
    const Caz cazuri[] = {
        {"lei receipt with partner and reference",
         {},
         lei(),
         {{.marca = "F1", .incasare = 100}},
         "1 4111 0.00/100.00 0.00/0.00 LEI 0 7 F1 v0/0; 2 5311 100.00/0.00 0.00/0.00 LEI 0 - F1"},
        {"lei receipt and payment of one group",
         {},
         lei(),
         {{.incasare = 100, .linRef = 1}, {.cont = "401", .plata = 30, .linRef = 1}},
         "1 4111 0.00/100.00 0.00/0.00 LEI 0 7  v0/1; 2 401 30.00/0.00 0.00/0.00 LEI 0 7  v0/1; "
         "3 5311 100.00/0.00 0.00/0.00 LEI 0 - ; 4 5311 0.00/30.00 0.00/0.00 LEI 0 - "},
        {"two groups: row lines first, then each group's cash line",
         {},
         lei(),
         {{.cont = "6022", .tert = std::nullopt, .plata = 20, .linRef = 2},
          {.incasare = 10, .linRef = 1}},
         "1 4111 0.00/10.00 0.00/0.00 LEI 0 7  v0/1; 2 6022 20.00/0.00 0.00/0.00 LEI 0 -  v0/2; "
         "3 5311 10.00/0.00 0.00/0.00 LEI 0 - ; 4 5311 0.00/20.00 0.00/0.00 LEI 0 - "},
        {"payment at the booked 4.5, document 5: exchange loss",
         {{.marca = "F1", .credit = 450, .cod = "EUR", .curs = 4.5}},
         valuta(5),
         {{.cont = "401", .marca = "F1", .plata = 100}},
         "1 401 450.00/0.00 100.00/0.00 EUR 5 7 F1 v0/0; 2 5311 0.00/500.00 0.00/100.00 EUR 5 - "
         "F1; 3 665 50.00/0.00 0.00/0.00 EUR 4.5 - "},
        {"receipt at the booked 5, document 4.5: exchange loss",
         {{.cont = "4111", .debit = 1000, .cod = "EUR", .curs = 5}},
         valuta(4.5),
         {{.marca = "F1", .incasare = 200}},
         "1 4111 0.00/1000.00 0.00/200.00 EUR 4.5 7 F1 v0/0; 2 5311 900.00/0.00 200.00/0.00 EUR "
         "4.5 - F1; 3 665 100.00/0.00 0.00/0.00 EUR 5 - "},
        {"receipt at the booked 4.5, document 5: exchange gain",
         {{.cont = "4111", .debit = 900, .cod = "EUR", .curs = 4.5}},
         valuta(5),
         {{.marca = "F1", .incasare = 200}},
         "1 4111 0.00/900.00 0.00/200.00 EUR 5 7 F1 v0/0; 2 5311 1000.00/0.00 200.00/0.00 EUR 5 - "
         "F1; 3 765 0.00/100.00 0.00/0.00 EUR 4.5 - "},
        {"reference without booked rate: the document rate, no difference",
         {eur45},
         valuta(5),
         {{.marca = "F2", .incasare = 10}, {.tert = std::nullopt, .marca = "F1", .incasare = 1}},
         "1 4111 0.00/50.00 0.00/10.00 EUR 5 7 F2 v0/0; 2 4111 0.00/5.00 0.00/1.00 EUR 5 - F1 "
         "v0/0; 3 5311 5.00/0.00 1.00/0.00 EUR 5 - F1; 4 5311 50.00/0.00 10.00/0.00 EUR 5 - F2"},
        {"reference with surrounding blanks: the booked rate of the trimmed one",
         {eur45},
         valuta(5),
         {{.marca = " F1 ", .incasare = 10}},
         "1 4111 0.00/45.00 0.00/10.00 EUR 5 7 F1 v0/0; 2 5311 50.00/0.00 10.00/0.00 EUR 5 - F1; "
         "3 765 0.00/5.00 0.00/0.00 EUR 4.5 - "},
        {"invoice stored with a leading blank: its booked rate",
         {{.marca = " F1", .debit = 450, .cod = "EUR", .curs = 4.5}},
         valuta(5),
         {{.marca = "F1", .incasare = 10}},
         "1 4111 0.00/45.00 0.00/10.00 EUR 5 7 F1 v0/0; 2 5311 50.00/0.00 10.00/0.00 EUR 5 - F1; "
         "3 765 0.00/5.00 0.00/0.00 EUR 4.5 - "},
        // 1,11 x 4,9751 = 5,522361 each; the three at once would give 16,57.
        {"currency rows of one group: each to the ban, the cash line their sum",
         {},
         valuta(4.9751),
         {{.cont = "6022", .tert = std::nullopt, .plata = 1.11, .linRef = 1},
          {.cont = "6022", .tert = std::nullopt, .plata = 1.11, .linRef = 1},
          {.cont = "6022", .tert = std::nullopt, .plata = 1.11, .linRef = 1}},
         "1 6022 5.52/0.00 1.11/0.00 EUR 4.9751 -  v0/1; 2 6022 5.52/0.00 1.11/0.00 EUR 4.9751 - "
         " v0/1; 3 6022 5.52/0.00 1.11/0.00 EUR 4.9751 -  v0/1; 4 5311 0.00/16.56 0.00/3.33 EUR "
         "4.9751 - "},
        // 61,368671 and 60,134054 kept to the ban: the gain is 1,24, not 1,234617.
        {"receipt at the booked 4.8731, document 4.97315: the gain is the gap of the rounded lines",
         {{.cont = "4111", .debit = 60.13, .cod = "EUR", .curs = 4.8731}},
         valuta(4.97315),
         {{.marca = "F1", .incasare = 12.34}},
         "1 4111 0.00/60.13 0.00/12.34 EUR 4.97315 7 F1 v0/0; 2 5311 61.37/0.00 12.34/0.00 EUR "
         "4.97315 - F1; 3 765 0.00/1.24 0.00/0.00 EUR 4.8731 - "},
        // F1, 100 EUR at 4,80 revalued by 20 lei, is paid at its book value of 500 lei.
        {"payment of a revalued invoice at its book value",
         {{.credit = 480, .cod = "EUR", .curs = 4.8, .devCredit = 100},
          {.credit = 20, .doc = "REEVALUARE"}},
         valuta(5.02),
         {{.cont = "401", .marca = "F1", .plata = 100}},
         "1 401 500.00/0.00 100.00/0.00 EUR 5.02 7 F1 v0/0; 2 5311 0.00/502.00 0.00/100.00 EUR "
         "5.02 - F1; 3 665 2.00/0.00 0.00/0.00 EUR 4.8 - "},
        {"base row and its VAT row share the rate and the group",
         {},
         lei(),
         {{.cont = "6022", .tert = std::nullopt, .plata = 100, .linRef = 5, .cotaTva = 19},
          {.cont = "4426", .tert = std::nullopt, .plata = 19, .linRef = 5}},
         "1 6022 100.00/0.00 0.00/0.00 LEI 0 -  v19/5; 2 4426 19.00/0.00 0.00/0.00 LEI 0 -  "
         "v19/5; 3 5311 0.00/119.00 0.00/0.00 LEI 0 - "},
        {"a reversed purchase: base, VAT and cash reversed on their sides",
         {},
         lei(),
         {{.cont = "6022", .tert = std::nullopt, .plata = -100, .linRef = 5, .cotaTva = 19},
          {.cont = "4426", .tert = std::nullopt, .plata = -19, .linRef = 5}},
         "1 6022 -100.00/0.00 0.00/0.00 LEI 0 -  v19/5; 2 4426 -19.00/0.00 0.00/0.00 LEI 0 -  "
         "v19/5; 3 5311 0.00/-119.00 0.00/0.00 LEI 0 - "},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // A new company for each case keeps note numbers and open references from leaking into the
        // next one. It is declared before the connection, which needs its path, and so is also
        // destroyed after it.
        testsupport::LoggedInCompany login(kUser);
        platform::db::Connection db(login.company.path());
        jurnale(db);
        for (const Factura& f : c.jurnal) adauga(db, f);
        // Rows are numbered from 1 in the order the case lists them, which is also the order of
        // their lines in the note.
        int nr = 0;
        for (const Rand& r : c.randuri) adauga(db, r, ++nr);
        antetSalvat(db);
        const long ndi = cash::SalvareDateInInregistrari(db, kUser, c.antet, parametri());
        // All seeded journal lines count as one note: the revalued invoice inserts two lines and
        // the posting still gets number 2.
        EXPECT_EQ(ndi, c.jurnal.empty() ? 1 : 2);
        EXPECT_EQ(linii(db, ndi), QString::fromUtf8(c.linii));
        // section() drops the text before the first slash and keeps everything after it, so only
        // the last two fields must be zero.
        EXPECT_EQ(ramas(db).section(QLatin1Char('/'), 1), QStringLiteral("0/0"));
    }
}

// A row settling a reference open in a currency settles it as the bank does, in lei or in
// another currency: what is open at its book value, a part at the day's rate (EUR 5, USD 4.5),
// the difference to 665/765; a part that settles all the currency at the ban settles its lei too.
// A lei reference paid in a currency is settled in lei alone. After it: what the reference owes,
// "lei/EUR", and its marks.
TEST(CashPosting, SettlesACurrencyReferenceAtItsBookValue) {
    // Booked at 4.9 while the day's rate is 5, so each EUR settled leaves a difference of 0.10
    // lei.
    const Factura f1{.cont = "401", .credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100};
    const Factura s1{.cont = "4111", .debit = 980, .cod = "EUR", .curs = 4.9, .devDebit = 200};
    cash::AntetPostare usd = valuta(4.5);
    // valuta() gives a EUR header, so only the code has to change for a document in USD at 4.5.
    usd.codValuta = QStringLiteral("USD");
    // Hides the outer Caz inside this test. It holds a single invoice because the checks after
    // posting look up one reference, F1, in note 1.
    struct Caz {
        const char* nume;
        Factura factura;
        cash::AntetPostare antet;
        std::vector<Rand> randuri;
        const char* linii;
        // The sign follows the side of the account: a client's open debit is positive, "490/100",
        // and a supplier's open credit negative, "-269.5/-55". The mark after it is "A" once
        // settled whole, "-" while a part stays open.
        const char* ramas;
    };
    // The paid amount goes to lei, then to EUR at the day's rate, then back to lei at the booked
    // rate. For 50 USD: 50 x 4.5 = 225 lei, 225 / 5 = 45 EUR, 45 x 4.9 = 220.50 lei off the
    // invoice, and 4.50 to 665. A payment of 499.99 lei makes 99.998 EUR, which is 100.00 at two
    // decimals, so the full 490 is settled. "F1" and "f1 " keep separate cash lines but share one
    // exchange line, 10 + 10 = 20.
    const Caz cazuri[] = {
        {"lei paying a supplier's invoice whole",
         f1,
         lei(),
         {{.cont = "401", .marca = "F1", .plata = 500}},
         "1 401 490.00/0.00 100.00/0.00 EUR 4.9 7 F1 v0/0; 2 5311 0.00/500.00 0.00/0.00 LEI 0 - "
         "F1; 3 665 10.00/0.00 0.00/0.00 LEI 0 - ",
         "0/0 A"},
        {"lei receiving part of a client's invoice",
         s1,
         lei(),
         {{.marca = "F1", .incasare = 500}},
         "1 4111 0.00/490.00 0.00/100.00 EUR 4.9 7 F1 v0/0; 2 5311 500.00/0.00 0.00/0.00 LEI 0 - "
         "F1; 3 765 0.00/10.00 0.00/0.00 LEI 0 - ",
         "490/100 -"},
        {"two lei receipts of one document settling it whole",
         s1,
         lei(),
         {{.marca = "F1", .incasare = 500}, {.marca = "f1 ", .incasare = 500}},
         "1 4111 0.00/490.00 0.00/100.00 EUR 4.9 7 F1 v0/0; 2 4111 0.00/490.00 0.00/100.00 EUR "
         "4.9 7 f1 v0/0; 3 5311 500.00/0.00 0.00/0.00 LEI 0 - F1; 4 5311 500.00/0.00 0.00/0.00 LEI "
         "0 "
         "- f1; 5 765 0.00/20.00 0.00/0.00 LEI 0 - ",
         "0/0 A"},
        {"lei a ban short of the whole, settling every EUR at the ban",
         f1,
         lei(),
         {{.cont = "401", .marca = "F1", .plata = 499.99}},
         "1 401 490.00/0.00 100.00/0.00 EUR 4.9 7 F1 v0/0; 2 5311 0.00/499.99 0.00/0.00 LEI 0 - "
         "F1; 3 665 9.99/0.00 0.00/0.00 LEI 0 - ",
         "0/0 A"},
        {"USD cash paying part of an EUR invoice",
         f1,
         usd,
         {{.cont = "401", .marca = "F1", .plata = 50}},
         "1 401 220.50/0.00 45.00/0.00 EUR 4.9 7 F1 v0/0; 2 5311 0.00/225.00 0.00/50.00 USD 4.5 - "
         "F1; 3 665 4.50/0.00 0.00/0.00 USD 0 - ",
         "-269.5/-55 -"},
        {"USD cash paying a lei invoice whole, in lei alone",
         {.cont = "401", .credit = 225},
         usd,
         {{.cont = "401", .marca = "F1", .plata = 50}},
         "1 401 225.00/0.00 0.00/0.00 LEI 0 7 F1 v0/0; 2 5311 0.00/225.00 0.00/50.00 USD 4.5 - F1",
         "0/0 A"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        testsupport::LoggedInCompany login(kUser);
        platform::db::Connection db(login.company.path());
        jurnale(db);
        // A lei document has no rate of its own: 500 lei count as 100 EUR only through the EUR 5
        // stored here for the posting day.
        db.execute(QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', ?, 5), "
                                  "('USD', ?, 4.5)"),
                   {kZi, kZi});
        adauga(db, c.factura);
        int nr = 0;
        for (const Rand& r : c.randuri) adauga(db, r, ++nr);
        antetSalvat(db);
        const long ndi = cash::SalvareDateInInregistrari(db, kUser, c.antet, parametri());
        EXPECT_EQ(linii(db, ndi), QString::fromUtf8(c.linii));
        // Read after the posting, so it nets the invoice against the new note. EUR is asked for
        // even when the invoice is in lei, where both parts must come out 0.
        const data::ValoareArticol v = data::valoareDeschisa(
            db, 7, QString::fromUtf8(c.factura.cont), QStringLiteral("F1"), QStringLiteral("EUR"));
        // arg() prints a double in its short form, without trailing zeros, hence "-269.5". A tiny
        // leftover would show as something like 1e-14 and fail against "0". ifnull turns an unset
        // LITM into the "-" of the expected text.
        EXPECT_EQ(QStringLiteral("%1/%2 %3")
                      .arg(v.lei)
                      .arg(v.valuta)
                      .arg(db.scalar(QStringLiteral("SELECT ifnull(LITM, '-') FROM Vu_LINII "
                                                    "WHERE NDI = 1"))
                               .toText()),
                  QString::fromUtf8(c.ramas));
    }
}

// Lei amounts are the products of the amounts and the rates kept to the ban; a difference of
// the rates under half a ban leaves no exchange line.
TEST(CashPosting, LeiAmountsToTheBan) {
    testsupport::LoggedInCompany login(kUser);
    platform::db::Connection db(login.company.path());
    jurnale(db);
    // Gives F1 its booked rate of 4.8731. The payment row below names no reference and is valued
    // at the document rate alone.
    adauga(db, Factura{.cont = "4111", .debit = 1, .cod = "EUR", .curs = 4.8731});
    adauga(db, Rand{.cont = "6022", .tert = std::nullopt, .plata = 0.01}, 1);
    adauga(db, Rand{.marca = "F1", .incasare = 0.03}, 2);
    const long ndi = cash::SalvareDateInInregistrari(db, kUser, valuta(4.97315), parametri());
    // Two row lines, then their two cash lines: 0.01 x 4.97315 = 0.0497 gives 0.05, and 0.03 x
    // 4.97315 = 0.1492 gives 0.15. At the booked rate 0.03 x 4.8731 = 0.1462 also gives 0.15, so
    // no difference is left to post.
    const double lei[] = {0.05, 0.15, 0.05, 0.15};
    // Each line fills one side and leaves the other at 0, so the sum reads its amount whichever
    // side it is on. The order by NRLINIE is what lets the rows be matched to the array.
    platform::db::Recordset rs = db.query(
        QStringLiteral("SELECT DEBIT + CREDIT FROM Vu_LINII WHERE NDI = ? ORDER BY NRLINIE"),
        {static_cast<long long>(ndi)});
    for (const double asteptat : lei) {
        // ASSERT ends the test if the note is too short, before a value is read past the last
        // line.
        ASSERT_FALSE(rs.eof());
        EXPECT_DOUBLE_EQ(rs.value(0).toDouble(), asteptat);
        rs.moveNext();
    }
    // A fifth line here would be an exchange line on 665 or 765.
    EXPECT_TRUE(rs.eof());
}

}  // namespace
