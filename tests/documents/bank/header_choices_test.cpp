/*
 * Checks the choices in the bank document's header: cutting a code out of a list entry, settling
 * the rate, and reading a journal's account and balance. The rules on texts and rates run without
 * the fixture; the test that reads the company file fills the tables through the fixture's db
 * first. The functions it then calls take no connection, so they depend on the fixture having made
 * that same data current. Codes found by the choices lead on to the rate or the account, and from
 * the account to the balance.
 */
#include <gtest/gtest.h>

#include "BankFixture.h"
#include "documents/bank/HeaderChoices.h"
#include "platform/Error.h"

using namespace bank;

namespace {

using HeaderChoices = banktest::BankTest;

// The code of a list entry, and the rate box after a currency is chosen.
TEST(HeaderRules, CodesAndRates) {
    struct Entry {
        const char* entry;
        const char* code;
    };
    // The code ends at the first dash, so "EUR-EURO-ZONA" gives EUR. An entry that starts with a
    // dash or has none, such as the empty-list notice, gives an empty code.
    const Entry entries[] = {{"B1-BANCA LEI", "B1"},
                             {"EUR-EURO-ZONA", "EUR"},
                             {"-FARA COD", ""},
                             {"0_Nu exista inregistrari !", ""},
                             {"", ""}};
    for (const Entry& e : entries)
        EXPECT_EQ(codIntrare(QString::fromUtf8(e.entry)), e.code) << e.entry;

    struct Rate {
        double ofTheDay;
        const char* box;
        const char* after;
    };
    // A day's rate of 0 means that no rate is stored for that day.
    const Rate rates[] = {
        {4.9765, "0", "4,9765"},  // a stored rate replaces the box
        {4.9765, "5,1", "4,9765"},
        {0, "5,1", "5,1"},  // a typed or restored rate survives a day without rate
        {0, "0", "0"},
        {0, "abc", "0"},  // a box that is no number counts 0
        {0, "", "0"},
    };
    for (const Rate& r : rates) {
        SCOPED_TRACE(r.box);
        EXPECT_EQ(cursDupaAlegere(r.ofTheDay, QString::fromUtf8(r.box)), r.after);
    }

    for (const char* box : {"4,5", " 4,5 ", "0", "4.970"})
        EXPECT_EQ(refuzCurs(QString::fromUtf8(box)), QString()) << box;

    struct Document {
        bool valuta;
        const char* box;
        double rate;
    };
    // A lei document has rate 1 and its box is not even read, so "abc" does no harm there. A
    // currency rate of 0 also becomes 1. Rates keep four decimals and a half goes to the even
    // digit: 4,56785 gives 4.5678, 4,56795 gives 4.5680.
    const Document documents[] = {{false, "4,5", 1},
                                  {false, "abc", 1},
                                  {true, "0", 1},
                                  {true, "4,56785", 4.5678},
                                  {true, "4,56795", 4.568}};
    for (const Document& d : documents) {
        SCOPED_TRACE(d.box);
        EXPECT_DOUBLE_EQ(cursDocument(d.valuta, QString::fromUtf8(d.box)), d.rate);
    }
    // The same text that a lei document ignores must throw here, because the rate is needed.
    EXPECT_THROW(cursDocument(true, QStringLiteral("abc")), platform::Error);
}

// The journal and currency choices and the balance, read from the company file: the journal's
// account, the day's rate, and the account's balance up to the entry date in lei or in the
// currency of the list's text.
TEST_F(HeaderChoices, ChoicesAndBalance) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_JUR (COD, TITLU, TIP, CONT) VALUES ('B1', 'BANCA LEI', 'B', '5121'), "
        "('B2', 'BANCA FARA CONT', 'B', Null)"));
    db.execute(QStringLiteral(
        "INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2026-03-10', 4.9765)"));
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DEVDEBIT, "
        "DEVCREDIT, COD) VALUES "
        "(1, 1, 'B1', '2026-03-01', '5121', 1000, 0, 0, 0, 'LEI'), "
        "(2, 1, 'B1', '2026-03-10', '5121', 497.65, 0, 100, 0, 'EUR'), "
        "(3, 1, 'B1', '2026-03-10', '5121', 0, 234.5, 0, 0, 'LEI'), "
        "(4, 1, 'B1', '2026-03-11', '5121', 50, 0, 10, 0, 'EUR'), "
        "(5, 1, 'B1', '2026-03-01', '5124', 7, 0, 0, 0, 'LEI')"));

    const AlegereJurnal b1 = alegeJurnal(QStringLiteral("B1-BANCA LEI"));
    EXPECT_EQ(b1.cod, "B1");
    EXPECT_EQ(b1.cont, "5121");
    EXPECT_EQ(alegeJurnal(QStringLiteral("B2-BANCA FARA CONT")).cont, QString());
    const AlegereJurnal niciunul = alegeJurnal(QStringLiteral("0_Nu exista inregistrari !"));
    EXPECT_EQ(niciunul.cod, QString());
    EXPECT_EQ(niciunul.cont, QString());

    const QDate ziua(2026, 3, 10);
    const AlegereValuta eur = alegeValuta(QStringLiteral("EUR-EURO"), ziua, QStringLiteral("0"));
    EXPECT_EQ(eur.cod, "EUR");
    EXPECT_EQ(eur.curs, "4,9765");
    // The rate stored for 10 March is not carried to the next day, so the box keeps its 5.
    EXPECT_EQ(alegeValuta(QStringLiteral("EUR-EURO"), ziua.addDays(1), QStringLiteral("5")).curs,
              "5");

    struct Case {
        const char* jurnal;
        bool valuta;
        const char* lista;
        const char* sold;
    };
    // With valuta false the list text has no effect. "EU-EURO VECHI" must not pick up the EUR
    // lines, and a journal without account or an unknown one gives 0,00 and no refusal.
    const Case cases[] = {
        {"B1", false, "EUR-EURO", "1.263,15"},
        {"B1", true, "EUR-EURO", "100,00"},
        {"B1", true, "EU-EURO VECHI", "0,00"},
        {"B2", false, "", "0,00"},
        {"ZZ", false, "", "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.jurnal) + " " + c.lista);
        const SoldBanca s =
            soldBanca(QString::fromUtf8(c.jurnal), ziua, c.valuta, QString::fromUtf8(c.lista));
        EXPECT_EQ(s.refuz, QString());
        EXPECT_EQ(s.sold, c.sold);
    }
}

}  // namespace
