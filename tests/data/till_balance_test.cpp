#include <gtest/gtest.h>

#include <vector>

#include "data/TillBalance.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

namespace {

// A posted line: lei, or an amount in its currency.
struct Miscare {
    const char* cont;
    const char* zi;
    double lei;
    const char* cod = "LEI";
    double valuta = 0;
};

// A work row of the user's document: PLATA debits its account, INCASARE credits it.
struct Rand {
    const char* cont;
    double plata = 0;
    double incasare = 0;
};

const char* const kNicio = "";

// The tills of the company under the cash root 531, with the cash journals JC (5311) and JX
// (5400, a till outside the root); the bank journal JB (5121). Before a document of each window:
// the question its posting asks, or none.
TEST(TillBalance, ADocumentThatTakesATillBelowZeroAsks) {
    const struct Caz {
        const char* nume;
        std::vector<Miscare> liniile;
        const char* tabel;
        const char* jurnal;
        const char* moneda;
        QDate zi;
        std::vector<Rand> randuri;
        const char* intrebare;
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
        testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JC', 'Casa', '5311', 'R'), "
            "('JX', 'Casa', '5400', 'R'), ('JB', 'Banca', '5121', 'B')"));
        int ndi = 0;
        for (const Miscare& m : c.liniile)
            db.execute(
                QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, "
                               "CREDIT, DEVDEBIT, DEVCREDIT, COD) VALUES "
                               "(?, 1, ?, ?, ?, ?, ?, ?, ?)"),
                {++ndi, QString::fromLatin1(m.zi), QString::fromLatin1(m.cont),
                 m.lei > 0 ? m.lei : 0.0, m.lei < 0 ? -m.lei : 0.0, m.valuta > 0 ? m.valuta : 0.0,
                 m.valuta < 0 ? -m.valuta : 0.0, QString::fromLatin1(m.cod)});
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
        const data::DocumentNepostat document{tabel, QStringLiteral("ANA"),
                                              QString::fromLatin1(c.jurnal), c.zi,
                                              QString::fromLatin1(c.moneda)};
        EXPECT_EQ(data::intrebareSoldCasa(db, document, QStringLiteral("531")),
                  QString::fromUtf8(c.intrebare));
    }
}

}  // namespace
