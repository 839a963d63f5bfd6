/*
 * Checks the question asked before a document posts when it would take a cash till below zero. The
 * first test runs a table of cases: each gets its own company file with journals, posted lines and
 * the user's unposted work rows, and the text returned for the document is compared whole. The
 * second test starts from posted notes instead: the movements left by taking a note out are
 * computed first, then handed to the other overload of the same question together with a day. Both
 * go through the full sequence of balances, so a till can fail on a day after the document's own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/TillBalance.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

namespace {

// A posted line: lei, or an amount in its currency.
struct Miscare {
    const char* cont;
    // ISO text, stored as it stands in DATAINR. A day after the document's is allowed and matters:
    // it makes the later balances that the document can push below 0.
    const char* zi;
    // Signed: above 0 it is stored as DEBIT, below 0 as a positive CREDIT. So -20000 becomes DEBIT
    // 0 and CREDIT 20000, a payment out of the till.
    double lei;
    const char* cod = "LEI";
    // Signed like the lei and split the same way into DEVDEBIT and DEVCREDIT; it stays 0 on a line
    // in lei.
    double valuta = 0;
};

// A work row of the user's document: PLATA debits its account, INCASARE credits it.
struct Rand {
    // A voucher's rows name the till themselves. In a cash window the journal's account takes the
    // opposite side of each row, so the till may appear in no row at all.
    const char* cont;
    // In the document's currency, not in lei: 250 in a EUR document at rate 5 moves 250 EUR and
    // 1250 lei.
    double plata = 0;
    double incasare = 0;
};

// Expected result of the cases in which the document must post without a question.
const char* const kNicio = "";

// A company's tills: the accounts under 531 and the cash journals' accounts: JC (5311), JX
// (5400, a till outside 531) and JE (5314, in euro); the bank journal JB (5121). Before a
// document of each window: the question its posting asks, or none.
TEST(TillBalance, ADocumentThatTakesATillBelowZeroAsks) {
    // Filled by position, so a new field must keep this order in every case; the rate comes last
    // with a default so that cases without one can leave it out.
    const struct Caz {
        const char* nume;
        std::vector<Miscare> liniile;
        // The work table decides which window the document belongs to, and with it whether the
        // journal's account moves too.
        const char* tabel;
        // For JX the rows pay 600 and receive 250 from 5311, so 5400 goes from 300 to 300 - 600 +
        // 250 = -50, while 5311 goes from 100 to 100 - 250 = -150. Both tills are named in one
        // question.
        const char* jurnal;
        const char* moneda;
        // Balances are followed from this day on. With 25000 held, 10000 paid on 27.11 leaves
        // 15000, then 18000 on 28.11, and only the 20000 paid on 30.11 brings -2000, so the
        // question names 30.11.
        QDate zi;
        std::vector<Rand> randuri;
        // Only a balance below 0 that the document makes worse asks: paying 500 out of 500 leaves
        // 0 and passes, and a receipt of 100 into a till at -500 passes although -400 is still
        // below 0.
        const char* intrebare;
        // Lei for one unit of the currency. At 5, paying 120 EUR from 100 EUR and 500 lei gives
        // -20 EUR and -100 lei, and both are asked about. The EUR case that leaves it at 0 expects
        // a question about the EUR balance only.
        double curs = 0;
    } cazuri[] = {
        {"a voucher paying a supplier beyond the till",
         {{"5311.01", "2026-11-02", 10461624.58}},
         "vu_Div",
         "",
         "",
         QDate(2026, 11, 27),
         {{"401.00002", 10472124.58}, {"5311.01", 0, 10472124.58}},
         "Dupa acest document soldul casei (contul 5311.01) ajunge la -10.500,00 LEI pe "
         "27.11.2026. Soldul casei nu poate fi negativ. Salvati totusi documentul ?"},
        {"a voucher within the till, a supplier's account below 0 asks nothing",
         {{"5311.01", "2026-11-02", 500}},
         "vu_Div",
         "",
         "",
         QDate(2026, 11, 27),
         {{"401", 0, 800}, {"5311.01", 0, 500}, {"627", 1300}},
         kNicio},
        {"a voucher paying in EUR beyond the EUR held, whatever the lei and the USD",
         {{"5314.01", "2026-11-02", 500, "EUR", 100},
          {"5314.01", "2026-11-02", 45000, "USD", 10000}},
         "vu_Div",
         "",
         "EUR",
         QDate(2026, 11, 27),
         {{"401", 500}, {"5314.01", 0, 500}},
         "Dupa acest document soldul casei (contul 5314.01) ajunge la -400,00 EUR pe 27.11.2026. "
         "Soldul casei nu poate fi negativ. Salvati totusi documentul ?"},
        {"a later day's payment takes the till below 0",
         {{"5311", "2026-11-02", 25000},
          {"5311", "2026-11-28", 3000},
          {"5311", "2026-11-30", -20000}},
         "vu_Div",
         "",
         "",
         QDate(2026, 11, 27),
         {{"401", 10000}, {"5311", 0, 10000}},
         "Dupa acest document soldul casei (contul 5311) ajunge la -2.000,00 LEI pe 30.11.2026. "
         "Soldul casei nu poate fi negativ. Salvati totusi documentul ?"},
        {"a bank deposit from the till beyond it",
         {{"5311", "2026-11-02", 1000}},
         "vu_Banca",
         "JB",
         "",
         QDate(2026, 11, 27),
         {{"5311", 0, 1500}},
         "Dupa acest document soldul casei (contul 5311) ajunge la -500,00 LEI pe 27.11.2026. "
         "Soldul casei nu poate fi negativ. Salvati totusi documentul ?"},
        {"a bank withdrawal into the till",
         {},
         "vu_Banca",
         "JB",
         "",
         QDate(2026, 11, 27),
         {{"5311", 1500}},
         kNicio},
        {"a cash payment beyond its journal's till, and one till into another",
         {{"5400", "2026-11-02", 300}, {"5311", "2026-11-02", 100}},
         "vu_Casa",
         "JX",
         "",
         QDate(2026, 11, 27),
         {{"401", 600}, {"5311", 0, 250}},
         "Dupa acest document soldul casei (contul 5311) ajunge la -150,00 LEI pe 27.11.2026, "
         "soldul casei (contul 5400) ajunge la -50,00 LEI pe 27.11.2026. Soldul casei nu poate "
         "fi negativ. Salvati totusi documentul ?"},
        {"a euro voucher paying from a euro till that a later payment takes below 0",
         {{"5314.01", "2027-01-05", 1500, "EUR", 300},
          {"5314.01", "2027-01-20", -750, "EUR", -150}},
         "vu_Div",
         "",
         "EUR",
         QDate(2027, 1, 19),
         {{"401.00003", 250}, {"5314.01", 0, 250}},
         "Dupa acest document soldul casei (contul 5314.01) ajunge la -500,00 LEI pe 20.01.2027, "
         "soldul casei (contul 5314.01) ajunge la -100,00 EUR pe 20.01.2027. Soldul casei nu "
         "poate fi negativ. Salvati totusi documentul ?",
         5},
        {"a euro cash payment beyond its journal's euro till",
         {{"5314", "2026-11-02", 500, "EUR", 100}},
         "vu_Casa",
         "JE",
         "EUR",
         QDate(2026, 11, 27),
         {{"401", 120}},
         "Dupa acest document soldul casei (contul 5314) ajunge la -100,00 LEI pe 27.11.2026, "
         "soldul casei (contul 5314) ajunge la -20,00 EUR pe 27.11.2026. Soldul casei nu poate "
         "fi negativ. Salvati totusi documentul ?",
         5},
        {"a euro voucher within the euro held, its lei within the lei",
         {{"5314.01", "2026-11-02", 2500, "EUR", 500}},
         "vu_Div",
         "",
         "EUR",
         QDate(2026, 11, 27),
         {{"401", 500}, {"5314.01", 0, 500}},
         kNicio,
         5},
        {"a cash receipt into a till already below 0",
         {{"5311", "2026-11-02", -500}},
         "vu_Casa",
         "JC",
         "",
         QDate(2026, 11, 27),
         {{"4111", 0, 100}},
         kNicio},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // A new company file for each case, since posted lines or work rows left by an earlier
        // case would change the balances of the next.
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JC', 'Casa', '5311', 'R'), "
            "('JX', 'Casa', '5400', 'R'), ('JE', 'Casa valuta', '5314', 'R'), "
            "('JB', 'Banca', '5121', 'B')"));
        // Every posted line becomes a note of its own, which lets NRLINIE stay 1 throughout. The
        // notes do not balance; only the account's own movements matter here.
        int ndi = 0;
        for (const Miscare& m : c.liniile)
            db.execute(
                QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, "
                               "CREDIT, DEVDEBIT, DEVCREDIT, COD) VALUES "
                               "(?, 1, ?, ?, ?, ?, ?, ?, ?)"),
                {++ndi, QString::fromLatin1(m.zi), QString::fromLatin1(m.cont),
                 m.lei > 0 ? m.lei : 0.0, m.lei < 0 ? -m.lei : 0.0, m.valuta > 0 ? m.valuta : 0.0,
                 m.valuta < 0 ? -m.valuta : 0.0, QString::fromLatin1(m.cod)});
        // A table name cannot be bound as a parameter, so it is put into the SQL text; the values
        // are still bound.
        const QString tabel = QString::fromLatin1(c.tabel);
        for (const Rand& r : c.randuri)
            db.execute(QStringLiteral("INSERT INTO %1 (CONT, PLATA, INCASARE, UserName) VALUES "
                                      "(?, ?, ?, 'ana')")
                           .arg(tabel),
                       {QString::fromLatin1(r.cont), r.plata, r.incasare});
        // Another user's rows count for nothing.
        db.execute(QStringLiteral("INSERT INTO %1 (CONT, PLATA, INCASARE, UserName) VALUES "
                                  "('5311', 0, 99999, 'ion')")
                       .arg(tabel));
        // The rows were written for 'ana' and the document names "ANA", so the user must be
        // matched without regard to case. Otherwise no row would be found and the cases that
        // expect a question would fail.
        const data::DocumentNepostat document{
            tabel, QStringLiteral("ANA"),         QString::fromLatin1(c.jurnal),
            c.zi,  QString::fromLatin1(c.moneda), c.curs};
        EXPECT_EQ(data::intrebareSoldCasa(db, document), QString::fromUtf8(c.intrebare));
    }
}

// A note taken out of the journal, or reversed red or black, moves its lines' amounts negated:
// in lei on every line, in its currency on a currency line. Taking out a receipt into a euro
// till that a later payment spent asks in both.
TEST(TillBalance, ANoteTakenOutMovesItsLinesNegated) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    // Note 1 receives 300 EUR (1500 lei) into 5314 and note 2 spends 200 EUR (1000 lei) of it
    // eight days later. Note 3 is in lei, with one line whose currency code is missing.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, "
        "COD) VALUES (1, 1, '2026-11-02', '5314', 1500, 0, 300, 0, 'EUR'), "
        "(1, 2, '2026-11-02', '4111', 0, 1500, 0, 300, 'EUR'), "
        "(2, 1, '2026-11-10', '401', 1000, 0, 200, 0, 'EUR'), "
        "(2, 2, '2026-11-10', '5314', 0, 1000, 0, 200, 'EUR'), "
        "(3, 1, '2026-11-12', '5311', 50, 0, 0, 0, 'LEI'), "
        "(3, 2, '2026-11-12', '758', 0, 20, 0, 0, 'LEI'), "
        "(3, 3, '2026-11-12', '758', 0, 30, 0, 0, NULL)"));
    // The credit of 4111 comes back positive and the debit of 5314 negative, with separate entries
    // for lei and for EUR.
    const data::MiscariConturi incasarea = data::miscariNotaScoasa(db, 1);
    EXPECT_EQ(incasarea, (data::MiscariConturi{{{"4111", ""}, 1500},
                                               {{"4111", "EUR"}, 300},
                                               {{"5314", ""}, -1500},
                                               {{"5314", "EUR"}, -300}}));
    // Without the receipt the till stands at 0 on 02.11, which asks nothing; the payment of 10.11
    // then takes it to -1000 lei and -200 EUR, so that is the day named.
    EXPECT_EQ(data::intrebareSoldCasa(db, incasarea, QDate(2026, 11, 2)),
              QStringLiteral("Dupa acest document soldul casei (contul 5314) ajunge la -1.000,00 "
                             "LEI pe 10.11.2026, soldul casei (contul 5314) ajunge la -200,00 EUR "
                             "pe 10.11.2026. Soldul casei nu poate fi negativ. Salvati totusi "
                             "documentul ?"));
    // The two credits of 758, 20 and 30, add up to one entry of 50. The line with a Null code
    // counts as lei, like the one marked LEI, and neither adds a currency entry.
    EXPECT_EQ(data::miscariNotaScoasa(db, 3),
              (data::MiscariConturi{{{"5311", ""}, -50}, {{"758", ""}, 50}}));
    // A note number with no lines gives no movements rather than an error.
    EXPECT_EQ(data::miscariNotaScoasa(db, 99), data::MiscariConturi());
}

}  // namespace
