#include <gtest/gtest.h>

#include "CashEntryFixture.h"
#include "documents/cash/OpenReferences.h"
#include "platform/Format.h"

using platform::Variant;
using namespace cash;

namespace {

// Journal lines of partner 7 (and of partner 8, which must never show), under the roots 4111,
// 401, 404, 461, 462.
class CashEntryReferences : public cashentry_test::CashEntryTest {
protected:
    struct Line {
        int tert;
        const char* cont;
        const char* marca;
        double debit, credit;
        const char* cod = "LEI";
        double devDebit = 0, devCredit = 0;
        Variant litm = Variant::null();
    };

    void post(const std::vector<Line>& lines) {
        for (const Line& l : lines) {
            ++day;
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, MARCA, "
                                      "DEBIT, CREDIT, COD, DEVDEBIT, DEVCREDIT, LITM, TERT) "
                                      "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {day, QDate(2026, 1, 1).addDays(day), QString::fromLatin1(l.cont),
                        QString::fromLatin1(l.marca), l.debit, l.credit, QString::fromLatin1(l.cod),
                        l.devDebit, l.devCredit, l.litm, l.tert});
        }
    }

    // The entries offered for a line on the account: "MARCA|day|Suma", or the message, or
    // "none" for no list and no message.
    QStringList entries(const char* cont, bool lei = true, const char* valuta = "") {
        const ReferinteDeschise lista =
            FillListRefSuma(db, QString::fromLatin1(cont), 7, lei, QString::fromLatin1(valuta),
                            cashentry_test::radacini());
        EXPECT_EQ(lista.faraReferinte, lista.randuri.empty());
        if (!lista.mesaj.isEmpty()) return {lista.mesaj};
        if (lista.randuri.empty()) return {QStringLiteral("none")};
        QStringList shown;
        for (const ReferintaListata& r : lista.randuri)
            shown << r.marca + QLatin1Char('|') +
                         QString::number(QDate(2026, 1, 1).daysTo(r.data)) + QLatin1Char('|') +
                         r.suma;
        return shown;
    }

    int day = 0;
};

// What each account lists: the side's open lines of the partner with a reference on the account
// itself, less what their reference's lines of the other side hold there; in lei also a currency
// reference owing only lei.
TEST_F(CashEntryReferences, ListsBySideAccountAndMoney) {
    post({
        {7, "401", "F1", 0, 1000},                   // 1: invoice
        {7, "401", "F1", 400, 0},                    // 2: paid 400
        {7, "401", "F2", 0, 300, "LEI", 0, 0, ""},   // 3: LITM '' is open
        {7, "401", "F3", 0, 200, "LEI", 0, 0, "A"},  // 4: settled
        {7, "401", "F4", 0, 100, "LEI", 0, 0, " "},  // 5: a blank is open
        {7, "404", "M1", 0, 5000},                   // 6: fixed-asset supplier
        {8, "401", "F1", 0, 999},                    // 7: another partner
        {7, "4111", "V1", 2000, 0},                  // 8: sale
        {7, "4111", "V1", 0, 500},                   // 9: received 500
        {7, "4118", "V2", 700, 0},                   // 10: on 4118, not 4111
        {7, "4621", "C1", 0, 80},                    // 11: sundry creditor
        {7, "4622", "C2", 0, 90},                    // 12
        {7, "401", "E1", 0, 4970, "EUR", 0, 1000},   // 13: in EUR
        {7, "401", "E1", 2485, 0, "EUR", 500, 0},    // 14: half paid
        {7, "401", "U1", 0, 1000, "USD", 0, 200},    // 15: in USD
        {7, "401", "E2", 0, 510, "EUR", 0, 100},     // 16: in EUR
        {7, "401", "E2", 500, 0, "EUR", 100, 0},     // 17: paid, owing 10 lei only
    });
    struct Case {
        const char* cont;
        bool lei;
        const char* valuta;
        QStringList entries;
    };
    const Case cases[] = {
        {"401", true, "", {"F1|1|600,00", "F2|3|300,00", "F4|5|100,00", "E2|16|10,00"}},
        {"404", true, "", {"M1|6|5.000,00"}},
        {"4041", true, "", {"Nu exista facturi pentru aceasta societate !"}},
        {"4111", true, "", {"V1|8|1.500,00"}},
        {"4118", true, "", {"V2|10|700,00"}},
        {"4621", true, "", {"C1|11|80,00"}},
        {"401", false, "EUR", {"E1|13|500,00"}},
        {"5421", true, "", {"none"}},  // neither side: no list, no message
        {"6022", true, "", {"none"}},
        {"4111", false, "EUR", {"Nu exista facturi pentru aceasta societate !"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cont) + " " + c.valuta);
        EXPECT_EQ(entries(c.cont, c.lei, c.valuta), c.entries);
    }
}

// Choosing an entry writes the reference and the amount listed on the side of the account.
TEST_F(CashEntryReferences, ChoiceFillsTheSideOfTheAccount) {
    post({{7, "401", "F1", 0, 1000}, {7, "401", "F1", 400, 0}});
    const ReferinteDeschise lista =
        FillListRefSuma(db, QStringLiteral("401"), 7, true, QString(), cashentry_test::radacini());
    ASSERT_EQ(lista.randuri.size(), 1u);
    struct Case {
        const char* cont;
        std::optional<double> plata, incasare;
    };
    const Case cases[] = {
        {"401", 600.0, 0.0},
        {"4041", 600.0, 0.0},
        {"4118", 0.0, 600.0},
        {"4611", 0.0, 600.0},
        {"5311", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cont);
        const data::ReferintaPeLinie linie = referintaAleasa(
            QString::fromLatin1(c.cont), lista.randuri.front(), cashentry_test::radacini());
        EXPECT_EQ(linie.marca, QStringLiteral("F1"));
        EXPECT_EQ(linie.plata, c.plata);
        EXPECT_EQ(linie.incasare, c.incasare);
    }
}

}  // namespace
