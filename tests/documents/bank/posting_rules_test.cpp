/*
 * Checks what a posted bank line carries besides its amounts, which parameter accounts a posting
 * needs, and when it is refused. Each case builds a fresh company, adds journal lines (Linie) and
 * work rows (Rand), saves a header and calls SalvareDateInInregistrari with a header and
 * parameters the case may have altered. Accepted documents are compared line by line as text;
 * refused ones by message, step and untouched tables. The setup has to come before the posting,
 * because a successful posting empties the user's work tables.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PostingFixture.h"

using namespace banktest;

namespace {

// The texts of the lines: an empty explanation posts empty, an empty reference counts as none
// (the document number), the cost centre only on expense and revenue accounts (and a credit
// residual keeps the line before's), the treasury code on the partner and bank lines, the
// operation's document or the reference's; the user's rows are found whatever the letter case
// and another user's stay.
TEST(BankPosting, TextsOfTheLines) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    companie(db);
    adauga(db, Linie{.credit = 1000});
    // The empty reference must come out as B1, the document number, and the empty explanation as
    // [].
    adauga(db, {.cont = "627", .tert = std::nullopt, .marca = "", .plata = 10, .expl = ""}, 1);
    // 1000 owed less 999.95 paid leaves 0.05, which is written off as the fifth line, on 768.
    adauga(db, {.marca = "F1", .plata = 999.95}, 2);
    // Has the same row number as the first row above, so only the user tells them apart; this one
    // must survive the posting.
    adauga(db, {.plata = 1}, 1, QStringLiteral("Ana"));
    antetSalvat(db);
    antetSalvat(db, QStringLiteral("Ana"));
    // The capitals differ from the spelling the rows were stored under, and the posted lines carry
    // the caller's spelling.
    const long ndi =
        bank::SalvareDateInInregistrari(db, QStringLiteral("ȘTEFAN"), lei(), parametri());
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT group_concat(t, '; ') FROM (SELECT printf('%d %s [%s] %s "
                                 "%s %s %s %s %s %s %g', NRLINIE, CONT, EXPL, ifnull(MARCA, '-'), "
                                 "ifnull(CODBUG, '-'), ifnull(CODTREZO, '-'), DocExplicatie, "
                                 "JURNAL || '/' || DOC, DATAINR, UTILIZATOR, CANTIT) AS t "
                                 "FROM Vu_LINII WHERE NDI = ? ORDER BY NRLINIE)"),
                  {static_cast<long long>(ndi)})
            .toText(),
        QStringLiteral("1 627 [] B1 CC1 T1 OP1 JB/B1 2026-03-10 ȘTEFAN 1; "
                       "2 5121 [] B1  T1 OP1 JB/B1 2026-03-10 ȘTEFAN 1; "
                       "3 401 [Plata] F1  T1 F1 JB/B1 2026-03-10 ȘTEFAN 1; "
                       "4 5121 [Plata] F1  T1 F1 JB/B1 2026-03-10 ȘTEFAN 1; "
                       "5 768 [Plata] F1  T1 F1 JB/B1 2026-03-10 ȘTEFAN 1"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(UserName) FROM vu_Banca")).toText(),
              QStringLiteral("Ana"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(UserName) FROM vu_Banc2")).toText(),
              QStringLiteral("Ana"));
}

// A key account is asked for only by the line written on it: with none of the four
// difference accounts set, payments and receipts that write no difference line post.
TEST(BankPosting, KeyAccountsOnlyForTheirLines) {
    struct Caz {
        const char* nume;
        Linie factura;
        Rand rand;
        // Each expected line reads: number, account, debit/credit in lei, debit/credit in
        // currency, currency code, rate, partner or '-', reference.
        const char* note;
    };
    const Caz cazuri[] = {
        {"lei invoice paid in full",
         Linie{.credit = 1000},
         {.marca = "F1", .plata = 1000},
         "1 401 1000.00/0.00 0.00/0.00 LEI 0 7 F1; 2 5121 0.00/1000.00 0.00/0.00 LEI 0 - F1"},
        {"lei invoice paid in part",
         Linie{.credit = 1000},
         {.marca = "F1", .plata = 400},
         "1 401 400.00/0.00 0.00/0.00 LEI 0 7 F1; 2 5121 0.00/400.00 0.00/0.00 LEI 0 - F1"},
        {"lei invoice collected in full",
         Linie{.cont = "4111", .debit = 500},
         {.cont = "4111", .marca = "F1", .incasare = 500},
         "1 4111 0.00/500.00 0.00/0.00 LEI 0 7 F1; 2 5121 500.00/0.00 0.00/0.00 LEI 0 - F1"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        companie(db);
        adauga(db, c.factura);
        adauga(db, c.rand, 1);
        antetSalvat(db);
        bank::ParametriBanca p = parametri();
        // Clears the loss and gain accounts of both kinds, exchange differences and residuals.
        // Paying 400 of 1000 posts as well, since an open remainder is not a residual and writes
        // no line.
        for (QString* cont : {&p.contCDifConv, &p.contVDifConv, &p.contCheltuieliDifConversie,
                              &p.contVenituriDifConversie})
            cont->clear();
        const long ndi = bank::SalvareDateInInregistrari(db, kUser, lei(), p);
        EXPECT_EQ(linii(db, ndi), QString::fromUtf8(c.note));
    }
}

struct Refuz {
    const char* nume;
    // Changes the journal, the header or the parameters in place before the row is added, so a
    // case can remove exactly one thing the posting needs.
    std::function<void(platform::db::Connection&, bank::AntetPostare&, bank::ParametriBanca&)>
        pregatire;
    Rand rand;
    const char* mesaj;
};

// A document that would post a line without account, or a reference with nothing open on the
// row's account, is refused naming what is missing; nothing is written and the work rows and
// header stay.
TEST(BankPosting, RefusesWhatIsMissing) {
    const Refuz cazuri[] = {
        {"journal gone",
         [](auto&, auto& a, auto&) { a.jurnal = QStringLiteral("JZ"); },
         {.plata = 1},
         "Jurnalul JZ nu mai exista !"},
        {"journal without account",
         [](auto&, auto& a, auto&) { a.jurnal = QStringLiteral("JX"); },
         {.plata = 1},
         "Jurnalul JX nu are cont asociat !"},
        {"row without account",
         [](auto&, auto&, auto&) {},
         {.cont = "", .plata = 1},
         "Linia 1 nu are cont !"},
        {"exchange difference without its expense account",
         [](auto& db, auto&, auto& p) {
             // 100 EUR are held at 490 lei; 500 lei at the day's rate of 5 pay all 100 EUR, so 10
             // lei of loss need the account cleared below.
             adauga(db, Linie{.credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100});
             p.contCDifConv.clear();
         },
         {.marca = "F1", .plata = 500},

         "Va rog completati in parametrii societatii, pagina \"Configurare1\": Cont cheltuieli "
         "diferente curs valutar"},
        {"exchange difference without its revenue account",
         [](auto& db, auto&, auto& p) {
             // The client owes 490 lei and pays 500, so the 10 lei are a gain and ask for the
             // revenue account instead.
             adauga(
                 db,
                 Linie{.cont = "4111", .debit = 490, .cod = "EUR", .curs = 4.9, .devDebit = 100});
             // An account of "0" counts as not filled in, just like an empty one.
             p.contVDifConv = QStringLiteral("0");
         },
         {.cont = "4111", .marca = "F1", .incasare = 500},

         "Va rog completati in parametrii societatii, pagina \"Configurare1\": Cont venituri "
         "diferente curs valutar"},
        {"residual without its revenue account",
         [](auto& db, auto&, auto& p) {
             // The payment falls 0.05 short of 1000, within the tolerance, so the remainder needs
             // a revenue account of its own, different from the one for exchange gains.
             adauga(db, Linie{.credit = 1000});
             p.contVenituriDifConversie.clear();
         },
         {.marca = "F1", .plata = 999.95},
         "Va rog completati in parametrii societatii, pagina \"Configurare2\": Cont Venit "
         "Diferenta Conversie"},
        {"lei payment of an EUR reference on a day without an EUR rate",
         [](auto& db, auto& a, auto&) {
             // Paying in lei needs the day's rate to tell how many EUR are settled; an EUR
             // document brings its own rate and posts on such a day.
             adauga(db, Linie{.credit = 490, .cod = "EUR", .curs = 4.9, .devCredit = 100});
             a.data = QDate(2026, 3, 11);
         },
         {.marca = "F1", .plata = 500},
         "Va rog introduceti cursul pentru valuta: EUR in data: 11.03.2026"},
        {"settled reference",
         [](auto& db, auto&, auto&) { adauga(db, Linie{.credit = 1000, .litm = "A"}); },
         {.marca = "F1", .plata = 10},
         "Referinta F1 nu are facturi deschise pe contul 401 !"},
    };
    for (const Refuz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        companie(db);
        bank::AntetPostare antet = lei();
        bank::ParametriBanca p = parametri();
        // Must run before the posting reads the header and parameters; it works on this case's
        // copies, so nothing leaks into the next case.
        c.pregatire(db, antet, p);
        adauga(db, c.rand, 1);
        antetSalvat(db);
        // Counted after the setup, because some cases add an invoice line of their own.
        const int inainte = db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt();
        try {
            bank::SalvareDateInInregistrari(db, kUser, antet, p);
            ADD_FAILURE() << "posted";
        } catch (const journal::EroarePostare& e) {
            EXPECT_EQ(e.description(), QString::fromUtf8(c.mesaj));
            // Step 20 comes before any row is posted; a failure among the rows reports 30.
            EXPECT_EQ(e.pas(), 20);
        }
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), inainte);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Banca")).toInt(), 1);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Banc2")).toInt(), 1);
    }
}

}  // namespace
