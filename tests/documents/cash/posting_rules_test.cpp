/*
 * Checks the rules by which SalvareDateInInregistrari turns cash work rows into journal lines:
 * when it refuses, which accounts it needs, what each kind of line carries and which invoices it
 * marks as settled. Each case builds its own company with journals, invoices and work rows, posts
 * once, and compares journal and work tables as text. A case can therefore change parameters or
 * journal lines without touching the next. Invoices go in first and form note 1, so a document
 * posted after them becomes note 2.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CashPostingFixture.h"
#include "documents/cash/OpenReferences.h"
#include "support/LoggedInCompany.h"

using namespace cashpost_test;
using platform::db::Connection;

namespace {

// A posting that cannot be made says why, and leaves the journal, the work rows and the header
// row as they were.
TEST(CashPostingRules, Refusals) {
    // Each case spoils one thing in a document that would otherwise post: the database, the header
    // or the parameters. The step is the one the exception reports through pas().
    struct Caz {
        const char* nume;
        std::function<void(Connection&, cash::AntetPostare&, cash::ParametriCasa&)> pregateste;
        const char* mesaj;
        int pas;
    };
    const Caz cazuri[] = {
        {"no fiscal-year end",
         [](Connection& db, cash::AntetPostare&, cash::ParametriCasa&) {
             // This is missing from the company's parameters and is reported at step 10, before
             // anything about the rows or the journal, which come at step 20.
             db.execute(QStringLiteral("UPDATE vu_PAR SET DATASN = NULL"));
         },
         "Nu exista data sfarsit exercitiu !", 10},
        {"cash journal without account",
         [](Connection&, cash::AntetPostare& a, cash::ParametriCasa&) {
             a.jurnal = QStringLiteral("JX");
         },
         "Jurnalul JX nu are cont asociat !", 20},
        {"journal gone",
         [](Connection&, cash::AntetPostare& a, cash::ParametriCasa&) {
             a.jurnal = QStringLiteral("JZ");
         },
         "Jurnalul JZ nu mai exista !", 20},
        {"row without account",
         [](Connection& db, cash::AntetPostare&, cash::ParametriCasa&) {
             // A blank counts as no account, and the message names the line number so that the
             // user can find the row.
             db.execute(QStringLiteral("UPDATE vu_Casa SET CONT = ' ' WHERE NRLINIE = 2"));
         },
         "Linia 2 nu are cont !", 20},
        {"exchange loss without its account",
         [](Connection&, cash::AntetPostare& a, cash::ParametriCasa& p) {
             // The 100 received at 4 make 400 lei against an invoice kept at 4.5, which is 450: a
             // loss of 50 that needs an account.
             a = valuta(4);
             p.contCDifConv.clear();
         },
         "Va rog completati in parametrii societatii, pagina \"Configurare1\": Cont cheltuieli "
         "diferente curs valutar",
         20},
        {"exchange gain without its account",
         [](Connection&, cash::AntetPostare& a, cash::ParametriCasa& p) {
             // At 5 the same 100 make 500 lei against 450, a gain of 50.
             a = valuta(5);
             // An account of "0" is treated like an empty one.
             p.contVDifConv = QStringLiteral("0");
         },
         "Va rog completati in parametrii societatii, pagina \"Configurare1\": Cont venituri "
         "diferente curs valutar",
         20},
        {"a reference in another currency on a day without its rate",
         [](Connection& db, cash::AntetPostare& a, cash::ParametriCasa&) {
             // The invoice gets an open amount in euro while the document is in dollars, so the
             // posting needs the euro rate of the document's day as well.
             db.execute(QStringLiteral("UPDATE Vu_LINII SET DEVDEBIT = 100"));
             a = valuta(4.5);
             a.codValuta = QStringLiteral("USD");
         },
         "Va rog introduceti cursul pentru valuta: EUR in data: 10.03.2026", 20},
        {"a row with both amounts does not balance",
         [](Connection& db, cash::AntetPostare&, cash::ParametriCasa&) {
             // Row 2 already has 100 received; with 5 paid on top the debit and credit totals
             // differ. This is noticed at step 40, not among the checks of step 20.
             db.execute(QStringLiteral("UPDATE vu_Casa SET PLATA = 5 WHERE NRLINIE = 2"));
         },
         "Total DEBIT nu este egal cu Total CREDIT !", 40},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // A fresh company for each case, since some of them alter the parameters or the journal
        // lines.
        testsupport::LoggedInCompany login(kUser);
        Connection db(login.company.path());
        jurnale(db);
        adauga(db, Factura{.cont = "4111", .debit = 450, .cod = "EUR", .curs = 4.5});
        adauga(db, Rand{.incasare = 50}, 1);
        adauga(db, Rand{.marca = "F1", .incasare = 100}, 2);
        antetSalvat(db);
        cash::AntetPostare antet = lei();
        cash::ParametriCasa p = parametri();
        // Runs after the rows are in place, because several cases update them, and before the
        // posting.
        c.pregateste(db, antet, p);
        try {
            cash::SalvareDateInInregistrari(db, kUser, antet, p);
            // Reached only if the posting did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "posted";
        } catch (const journal::EroarePostare& e) {
            EXPECT_EQ(e.description(), QString::fromUtf8(c.mesaj));
            EXPECT_EQ(e.pas(), c.pas);
        }
        // Journal lines, work rows and header rows: the invoice's single line, the two rows and
        // the header are all still there.
        EXPECT_EQ(ramas(db), QStringLiteral("1/2/1"));
    }
}

// With neither exchange-difference account set, a lei document settling lei invoices writes no
// difference line and posts.
TEST(CashPostingRules, KeyAccountsOnlyForTheirLines) {
    struct Caz {
        const char* nume;
        Factura factura;
        Rand rand;
        const char* note;
    };
    // A payment debits the partner's account and credits cash on 5311; a receipt does the reverse.
    // Each note has just these two lines, the second without a partner.
    const Caz cazuri[] = {
        {"lei invoice paid in full", Factura{.credit = 300},
         Rand{.cont = "401", .marca = "F1", .plata = 300, .expl = "Plata"},
         "1 401 300.00/0.00 0.00/0.00 LEI 0 7 F1 v0/0; 2 5311 0.00/300.00 0.00/0.00 LEI 0 - F1"},
        {"lei invoice collected in part", Factura{.cont = "4111", .debit = 500},
         Rand{.marca = "F1", .incasare = 200},
         "1 4111 0.00/200.00 0.00/0.00 LEI 0 7 F1 v0/0; 2 5311 200.00/0.00 0.00/0.00 LEI 0 - F1"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        testsupport::LoggedInCompany login(kUser);
        Connection db(login.company.path());
        jurnale(db);
        adauga(db, c.factura);
        adauga(db, c.rand, 1);
        antetSalvat(db);
        cash::ParametriCasa p = parametri();
        // The same two accounts whose absence stops a currency document are cleared here. Lei
        // against lei gives no exchange difference, so they must not be asked for.
        p.contCDifConv.clear();
        p.contVDifConv.clear();
        const long ndi = cash::SalvareDateInInregistrari(db, kUser, lei(), p);
        EXPECT_EQ(linii(db, ndi), QString::fromUtf8(c.note));
    }
}

// Cost centres, explanations, documents, treasury codes, groups and the writer of each kind of
// line: with the cost centre on expense and revenue lines only, then on every line.
TEST(CashPostingRules, ColumnsByKindOfLine) {
    // Fields: account, explanation, cost centre, treasury code, document, group, writer and DOC,
    // with "-" for Null. The row's empty explanation becomes Null on its own line but stays an
    // empty text on the cash line. The 665 line has neither treasury code nor writer.
    const QString cuClase =
        "6022|-|CC6|T1|D6|1|Ștefan|C1; 4111|Incasare|-|T1|C1|2|Ștefan|C1; "
        "5311||-|T1|D6|1|Ștefan|C1; 5311|Incasare|-|T1|C1|2|Ștefan|C1; "
        "665||-|-|C1|2|-|C1";
    // Only the cost centres differ: 6022 keeps its own CC6, while the other lines, the cash line
    // of the same row included, now get CC1.
    const QString peToate =
        "6022|-|CC6|T1|D6|1|Ștefan|C1; 4111|Incasare|CC1|T1|C1|2|Ștefan|C1; "
        "5311||CC1|T1|D6|1|Ștefan|C1; 5311|Incasare|CC1|T1|C1|2|Ștefan|C1; "
        "665||CC1|-|C1|2|-|C1";
    for (const bool faraCod : {false, true}) {
        SCOPED_TRACE(faraCod);
        testsupport::LoggedInCompany login(kUser);
        Connection db(login.company.path());
        jurnale(db);
        // Booked at 5 and collected at 4.5 below: 100 bring 450 lei against 500, and the loss of
        // 50 produces the 665 line in group 2.
        adauga(db, Factura{.cont = "4111", .debit = 500, .cod = "EUR", .curs = 5});
        adauga(db,
               Rand{.cont = "6022",
                    .tert = std::nullopt,
                    .plata = 10,
                    .linRef = 1,
                    .expl = "",
                    .docExplicatie = "D6",
                    .codBug = "CC6"},
               1);
        adauga(db, Rand{.marca = "F1", .incasare = 100, .linRef = 2}, 2);
        cash::ParametriCasa p = parametri();
        p.faraCodSucursalaInNote = faraCod;
        const long ndi = cash::SalvareDateInInregistrari(db, kUser, valuta(4.5), p);
        // An exclamation mark is added when a line has a writer without a time or a time without a
        // writer. Lines with another date or journal are filtered out, and a Null in
        // DocExplicatie, ID_Formula or DOC makes the whole text Null, which group_concat skips; in
        // each case the comparison fails.
        EXPECT_EQ(db.scalar(QStringLiteral(
                                "SELECT group_concat(t, '; ') FROM (SELECT CONT || '|' || "
                                "ifnull(EXPL, '-') || '|' || ifnull(nullif(CODBUG, ''), '-') || "
                                "'|' || ifnull(CODTREZO, '-') || '|' || DocExplicatie || '|' || "
                                "ID_Formula || '|' || ifnull(UTILIZATOR, '-') || "
                                "CASE WHEN (TIMP IS NULL) = (UTILIZATOR IS NULL) THEN '' ELSE "
                                "'!' END || '|' || DOC AS t FROM Vu_LINII WHERE NDI = ? AND "
                                "DATAINR = '2026-03-10' AND JURNAL = 'JC' ORDER BY NRLINIE)"),
                            {static_cast<long long>(ndi)})
                      .toText(),
                  faraCod ? peToate : cuClase);
    }
}

// Settling F9 of partner 3 on 401 in full marks its invoice (also with a leading blank in its
// reference) and the payment's row line; the cash line without partner, another partner's F9 and
// another user's pending F9 row change nothing. Paid in part, dated after the fiscal year's end,
// or for an invoice on an analytic of 401, another account, nothing is marked.
TEST(CashPostingRules, Marking) {
    // The last two members have defaults, so only the cases about the invoice's account or
    // reference set them.
    struct Caz {
        const char* nume;
        double plata;
        QDate zi;
        const char* litm;  // NDI:NRLINIE:LITM by line
        const char* contFactura = "401";
        const char* marcaFactura = "F9";
    };
    // 1:1 is the invoice of partner 3, 1:2 that of partner 4, 2:1 the payment's row line and 2:2
    // its cash line; A stands for marked. Paying 500 of 500 marks 1:1 and 2:1, paying 300 marks
    // neither.
    const Caz cazuri[] = {
        {"paid in full", 500, kZi, "1:1:A 1:2:- 2:1:A 2:2:-"},
        {"paid in part", 300, kZi, "1:1:- 1:2:- 2:1:- 2:2:-"},
        {"after the fiscal year's end", 500, QDate(2027, 1, 5), "1:1:- 1:2:- 2:1:- 2:2:-"},
        {"invoice on an analytic account", 500, kZi, "1:1:- 1:2:- 2:1:- 2:2:-", "4011"},
        {"invoice reference with a leading blank", 500, kZi, "1:1:A 1:2:- 2:1:A 2:2:-", "401",
         " F9"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        testsupport::LoggedInCompany login(kUser);
        Connection db(login.company.path());
        // The entry period spans the years N and N+1, as the parameters allow, so that a payment
        // after the year's end is posted.
        db.execute(QStringLiteral("UPDATE vu_PAR SET DATASC = '2027-12-31'"));
        jurnale(db);
        adauga(db,
               Factura{.tert = 3, .cont = c.contFactura, .marca = c.marcaFactura, .credit = 500});
        // Same reference and account but another partner: a match that left out the partner would
        // mark this invoice too.
        adauga(db, Factura{.tert = 4, .marca = "F9", .credit = 200});
        // Would pay partner 4's invoice in full, but it belongs to another user and is still
        // pending, so it must neither be posted nor counted.
        adauga(db, Rand{.cont = "401", .tert = 4, .marca = "F9", .plata = 200}, 1,
               QStringLiteral("bogdan"));
        adauga(db, Rand{.cont = "401", .tert = 3, .marca = "F9", .plata = c.plata}, 1);
        EXPECT_EQ(cash::SalvareDateInInregistrari(db, kUser, lei(c.zi), parametri()), 2);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(t, ' ') FROM (SELECT NDI || ':' "
                                           "|| NRLINIE || ':' || ifnull(LITM, '-') AS t FROM "
                                           "Vu_LINII ORDER BY NDI, NRLINIE)"))
                      .toText(),
                  QString::fromUtf8(c.litm));
        // Lists a name for each remaining row, so a single "bogdan" proves that the user's own row
        // is gone and the other one kept.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(UserName) FROM vu_Casa")).toText(),
                  QStringLiteral("bogdan"));
    }
}

// A partner's invoices on 401 and on its analytic 401.00003: a row on each account offers only the
// invoice of that account, and paying the entry picked settles that invoice alone.
TEST(CashPostingRules, PickedReferenceIsSettled) {
    // One case for each of the two accounts; the text offered is the reference and its open
    // amount.
    struct Caz {
        const char* cont;
        const char* oferit;
        const char* litm;  // the invoices' lines, then the payment's row line
    };
    const Caz cazuri[] = {
        {"401", "F1|500,00", "1:1:A 1:2:- 2:1:A 2:2:-"},
        {"401.00003", "F3|300,00", "1:1:- 1:2:A 2:1:A 2:2:-"},
    };
    const data::RadaciniConturi radacini{QStringLiteral("4111"), QStringLiteral("401"),
                                         QStringLiteral("404"),  QStringLiteral("461"),
                                         QStringLiteral("462"),  QStringLiteral("542")};
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.cont);
        testsupport::LoggedInCompany login(kUser);
        Connection db(login.company.path());
        jurnale(db);
        // The analytic account is added to the accounts table before an invoice and a row use it.
        db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES ('401.00003', 'F')"));
        adauga(db, Factura{.tert = 3, .marca = "F1", .credit = 500});
        adauga(db, Factura{.tert = 3, .cont = "401.00003", .marca = "F3", .credit = 300});
        const QString cont = QString::fromLatin1(c.cont);
        // Both invoices are the same partner's and both are open, so only the account can keep the
        // second one out of the list.
        const cash::ReferinteDeschise lista =
            cash::FillListRefSuma(db, cont, 3, true, QString(), radacini);
        // An ASSERT, because front() on an empty list below would be undefined behaviour.
        ASSERT_EQ(lista.randuri.size(), 1u);
        EXPECT_EQ(lista.randuri.front().marca + QLatin1Char('|') + lista.randuri.front().suma,
                  QString::fromLatin1(c.oferit));
        // Turns the picked entry into what the grid row gets: the reference and the amount to pay.
        const data::ReferintaPeLinie ales =
            cash::referintaAleasa(cont, lista.randuri.front(), radacini);
        // Owns the bytes that constData() points at below, so it has to live until the row has
        // been inserted.
        const QByteArray marca = ales.marca.toUtf8();
        adauga(db,
               Rand{.cont = c.cont,
                    .tert = 3,
                    .marca = marca.constData(),
                    .plata = ales.plata.value_or(0)},
               1);
        // The amount comes from the picked entry, so this posting also proves that the amount
        // offered is exactly what settles the invoice.
        EXPECT_EQ(cash::SalvareDateInInregistrari(db, kUser, lei(), parametri()), 2);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(t, ' ') FROM (SELECT NDI || ':' "
                                           "|| NRLINIE || ':' || ifnull(LITM, '-') AS t FROM "
                                           "Vu_LINII ORDER BY NDI, NRLINIE)"))
                      .toText(),
                  QString::fromLatin1(c.litm));
    }
}

}  // namespace
