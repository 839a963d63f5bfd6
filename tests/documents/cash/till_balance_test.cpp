/*
 * Checks the question that cash::intrebareSoldCasa asks when a document would take the till below
 * zero. Each case gets a fresh company, into which go two cash journals, the lines already posted
 * and the user's unposted document lines. The header then picks the journal and the day, and the
 * returned text is compared whole, so amount, currency, account and date all count. An empty text
 * means that no question is asked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CashPostingFixture.h"
#include "documents/cash/TillBalance.h"
#include "support/LoggedInCompany.h"

using namespace cashpost_test;

namespace {

// A posted line of the till: lei on 5311, or an amount in its currency on 5314.
struct Miscare {
    // May carry a time, and the line still belongs to its day. In the first case 25000 - 5000 -
    // 30000 gives the expected -10.000,00; leaving out the 09:30 line would give -5.000,00.
    const char* zi;
    // The sign picks the side: 25000 is stored as DEBIT 25000, and -5000 as CREDIT 5000 with DEBIT
    // 0. valuta follows the same rule for the currency columns.
    double lei;
    const char* cod = "LEI";
    double valuta = 0;
    const char* cont = "5311";
};

// The till of journal JC (5311) or JV (5314) before a document of the user: the question its
// posting asks, or none.
TEST(TillBalance, ADocumentThatLeavesTheTillBelowZeroAsks) {
    const char* const nicio = "";
    const struct Caz {
        const char* nume;
        // Days after the document count too. In the third case 25000 - 10000 leaves 15000 on
        // 27.11, 18000 on 28.11 and -2000 on 30.11, so the question names 30.11.
        std::vector<Miscare> casa;
        bool leiDoc;
        QDate zi;
        // The lines are taken together: 300 received and 200 paid leave 100, so nothing is asked
        // even though the till was empty. A receipt of 100 into a till at -500 leaves -400 and is
        // not questioned either.
        std::vector<Rand> randuri;
        const char* intrebare;
    } cazuri[] = {
        {"a payment of the day's balance and 10.000",
         {{"2026-11-02", 25000}, {"2026-11-27 09:30:00", -5000}},
         true,
         QDate(2026, 11, 27),
         {{.cont = "401", .plata = 30000}},
         "Dupa acest document soldul casei (contul 5311) ajunge la -10.000,00 LEI pe 27.11.2026. "
         "Soldul casei nu poate fi negativ. Salvati totusi documentul ?"},
        {"a payment of the day's balance",
         {{"2026-11-02", 25000}, {"2026-11-27", -5000}, {"2026-11-28", 100, "LEI", 0, "5121"}},
         true,
         QDate(2026, 11, 27),
         {{.cont = "401", .plata = 20000}},
         nicio},
        {"a payment that a later day's payment takes below 0",
         {{"2026-11-02", 25000}, {"2026-11-28", 3000}, {"2026-11-30", -20000}},
         true,
         QDate(2026, 11, 27),
         {{.cont = "401", .plata = 10000}},
         "Dupa acest document soldul casei (contul 5311) ajunge la -2.000,00 LEI pe 30.11.2026. "
         "Soldul casei nu poate fi negativ. Salvati totusi documentul ?"},
        {"a receipt into a till already below 0",
         {{"2026-11-02", -500}},
         true,
         QDate(2026, 11, 27),
         {{.incasare = 100}},
         nicio},
        {"a payment below the receipts of the document",
         {},
         true,
         QDate(2026, 11, 27),
         {{.incasare = 300}, {.cont = "401", .plata = 200}},
         nicio},
        {"EUR beyond the EUR held, whatever the lei and the USD",
         {{"2026-11-02", 500, "EUR", 100, "5314"}, {"2026-11-02", 45000, "USD", 10000, "5314"}},
         false,
         QDate(2026, 11, 27),
         {{.cont = "401", .plata = 150}},
         "Dupa acest document soldul casei (contul 5314) ajunge la -50,00 EUR pe 27.11.2026. "
         "Soldul casei nu poate fi negativ. Salvati totusi documentul ?"},
        {"EUR within the EUR held",
         {{"2026-11-02", 500, "EUR", 100, "5314"}},
         false,
         QDate(2026, 11, 27),
         {{.cont = "401", .plata = 100}},
         nicio},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // Declared before the connection, so the connection closes first when the case ends.
        testsupport::LoggedInCompany login;
        platform::db::Connection db(login.company.path());
        db.execute(
            QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES "
                           "('JC', 'Casa', '5311', 'R'), ('JV', 'Casa valuta', '5314', 'R')"));
        int ndi = 0;
        // Every posted line gets its own NDI, which lets NRLINIE stay 1 throughout.
        for (const Miscare& m : c.casa)
            db.execute(
                QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, "
                               "CREDIT, DEVDEBIT, DEVCREDIT, COD) VALUES "
                               "(?, 1, ?, ?, ?, ?, ?, ?, ?)"),
                {++ndi, QString::fromLatin1(m.zi), QString::fromLatin1(m.cont),
                 m.lei > 0 ? m.lei : 0.0, m.lei < 0 ? -m.lei : 0.0, m.valuta > 0 ? m.valuta : 0.0,
                 m.valuta < 0 ? -m.valuta : 0.0, QString::fromLatin1(m.cod)});
        int nr = 0;
        for (const Rand& r : c.randuri) adauga(db, r, ++nr);
        cash::AntetPostare antet = c.leiDoc ? lei(c.zi) : valuta(5);
        // Set for both kinds of header, because valuta(5) is not given the case's day.
        antet.data = c.zi;
        // Both journals exist in every case, so this code is what moves the check from account
        // 5311 to 5314.
        if (!c.leiDoc) antet.jurnal = QStringLiteral("JV");
        EXPECT_EQ(cash::intrebareSoldCasa(db, kUser, antet), QString::fromUtf8(c.intrebare));
    }
}

}  // namespace
