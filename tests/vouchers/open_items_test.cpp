#include <gtest/gtest.h>

#include "VoucherFixture.h"
#include "data/OpenLines.h"
#include "vouchers/OpenItems.h"

using platform::Variant;
using namespace vouchers;

namespace {

// Journal lines of partner 7 (and of partner 8, which must never show), under the key roots
// 4111, 401, 404, 461, 462.
class OpenItems : public vouchertest::VoucherTest {
protected:
    struct Line {
        int tert;
        const char* cont;
        Variant marca;
        double debit, credit;
        const char* cod = "LEI";  // nullptr for a missing code
        double devDebit = 0, devCredit = 0;
        Variant litm = Variant::null();
    };

    void post(const std::vector<Line>& lines) {
        int day = 0;
        for (const Line& l : lines)
            db.execute(
                QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, MARCA, "
                               "DEBIT, CREDIT, COD, DEVDEBIT, DEVCREDIT, LITM, TERT) "
                               "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {++day, QDate(2026, 1, 1).addDays(day), QString::fromLatin1(l.cont), l.marca,
                 l.debit, l.credit, l.cod ? Variant(QString::fromLatin1(l.cod)) : Variant::null(),
                 l.devDebit, l.devCredit, l.litm, l.tert});
    }

    // The items listed for a line on the account: "MARCA|date|remaining"; "none" without a list.
    QStringList items(const QString& cont, bool lei = true, const QString& valuta = QString()) {
        std::optional<platform::db::Recordset> rows =
            referinteDeschise(db, cont, 7, lei, valuta, roots);
        if (!rows) return {QStringLiteral("none")};
        QStringList shown;
        for (; !rows->eof(); rows->moveNext())
            shown << rows->value(0).toText() + QLatin1Char('|') + rows->value(1).toText() +
                         QLatin1Char('|') + rows->value(2).toText();
        return shown;
    }

    data::RadaciniConturi roots{QStringLiteral("4111"), QStringLiteral("401"),
                                QStringLiteral("404"),  QStringLiteral("461"),
                                QStringLiteral("462"),  QStringLiteral("542")};
};

// Each reference of the supplier's open credit lines is listed once with what it still owes, its
// lines summed, less the open lines that settled it on the account; a line marked "A", without
// reference, in another currency or of another partner is not, nor a reference that owes
// nothing. The bank's line of a payment and lines on another account settle nothing here.
TEST_F(OpenItems, RemainingAmountsOfTheOpenLines) {
    post({
        {7, "401", "R1", 0, 1000},
        {7, "401", "R1", 400, 0},    // paid in part
        {7, "5121", "R1", 0, 400},   // the bank's side of that payment
        {7, "4011", "R1", 250, 0},   // a payment booked on another account
        {8, "401", "R1", 300, 999},  // another partner's R1
        {7, "401", "R2", 500, 0},    // an advance, then its invoice: nothing left, not marked
        {7, "401", "R2", 0, 500},
        {7, "401", "R3", 0, 300, "LEI", 0, 0, "A"},
        {7, "401", Variant::null(), 0, 200},
        {7, "401", "R4", 0, 100, "EUR", 0, 20},
        {7, "401", "R5", 0, 70, "LEI", 0, 0, ""},
        {7, "401", "R6", 0, 60, "LEI", 0, 0, " "},
        {7, "401", "R7", 0, 50, "LEI", 0, 0, "X"},
        {7, "401", "R8", 0, 100},
        {7, "401", "R8", 0, 150},  // two documents on one reference
        {7, "401", "R8", 30, 0},
        {7, "401", "R9", 0, 1000, "LEI", 0, 0, "A"},  // settled and marked, then a new line
        {7, "401", "R9", 1000, 0, "LEI", 0, 0, "A"},
        {7, "401", "R9", 0, 200},
    });
    EXPECT_EQ(items(QStringLiteral("401")),
              (QStringList{"R1|02.01.2026|600", "R5|12.01.2026|70", "R6|13.01.2026|60",
                           "R7|14.01.2026|50", "R8|15.01.2026|220", "R9|20.01.2026|200"}));
}

// References compare without surrounding blanks and letter case, as the posting's settlement
// groups take them: "R1 " paid as " r1" is one document. A line without a currency code is in
// lei, and a blank reference is no document.
TEST_F(OpenItems, BlanksCaseAndMissingCurrency) {
    post({
        {7, "401", "R1 ", 0, 100},
        {7, "401", " R1", 0, 50},
        {7, "401", "  r1", 30, 0},
        {7, "401", "R2", 0, 70, nullptr},
        {7, "401", "  ", 0, 90},
    });
    EXPECT_EQ(items(QStringLiteral("401")),
              (QStringList{"R1 |02.01.2026|120", "R2|05.01.2026|70"}));
    EXPECT_EQ(items(QStringLiteral("401"), false, QStringLiteral("EUR")), QStringList{});
}

// Suppliers are tried first, then clients; an account of either side lists the documents of the
// account itself, never those of its root or of another analytic, as its posting settles only
// there; in a currency, that currency's lines and amounts. An account on neither side gives no
// list.
TEST_F(OpenItems, EachAccountListsItsOwnDocuments) {
    post({
        {7, "401", "F1", 0, 1000},
        {7, "401.00003", "F3", 0, 500},
        {7, "404", "L404", 0, 400},
        {7, "4081", "L4081", 0, 300},
        {7, "462", "L462", 0, 200},
        {7, "4111", "L4111", 200, 0},
        {7, "4118", "L4118", 150, 0},
        {7, "461", "L461", 100, 0},
        {7, "401", "E401", 0, 250, "EUR", 0, 50},
        {7, "4011", "E4011", 0, 125, "EUR", 0, 25},
        {7, "461", "E461", 50, 0, "EUR", 10, 0},
        {7, "401", "U401", 0, 60, "USD", 0, 12},
    });
    struct Case {
        const char* cont;
        bool lei;
        QStringList listed;
    };
    const Case cases[] = {
        {"401", true, {"F1|02.01.2026|1000"}},
        {"401.00003", true, {"F3|03.01.2026|500"}},
        {"404", true, {"L404|04.01.2026|400"}},
        {"4081", true, {"L4081|05.01.2026|300"}},
        {"462", true, {"L462|06.01.2026|200"}},
        {"4111", true, {"L4111|07.01.2026|200"}},
        {"4118", true, {"L4118|08.01.2026|150"}},
        {"461", true, {"L461|09.01.2026|100"}},
        {"401", false, {"E401|10.01.2026|50"}},
        {"4011", false, {"E4011|11.01.2026|25"}},
        {"461", false, {"E461|12.01.2026|10"}},
        {"4011", true, {}},
        {"5121", true, {"none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cont) + (c.lei ? " lei" : " EUR"));
        EXPECT_EQ(items(QString::fromLatin1(c.cont), c.lei, QStringLiteral("EUR")), c.listed);
    }
}

// "%" and "_" in an account are themselves, not patterns; the partner code is a bound number.
TEST_F(OpenItems, AccountsMatchLiterally) {
    roots.creditori = QStringLiteral("46_");
    post({{7, "46_9", "A", 0, 70}, {7, "4619", "B", 0, 80}, {7, "46%9", "C", 0, 90}});
    EXPECT_EQ(items(QStringLiteral("46_9")), QStringList{"A|02.01.2026|70"});
    EXPECT_EQ(items(QStringLiteral("46_%")), QStringList{});
    EXPECT_EQ(data::conditieLinieDeschisa(QStringLiteral("m")),
              QStringLiteral("ifnull(m.LITM, '') <> 'A'"));
}

// The chosen item's amount, as the list shows it, goes to the debit of a supplier's line and
// to the credit of a client's; a line of neither side keeps its amounts.
TEST_F(OpenItems, ChoiceFillsTheSideOfTheAccount) {
    struct Case {
        const char* cont;
        std::optional<double> plata, incasare;
    };
    const Case cases[] = {{"401", 1234.5, 0.0},
                          {"462", 1234.5, 0.0},
                          {"4111", 0.0, 1234.5},
                          {"461", 0.0, 1234.5},
                          {"5121", std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cont);
        const ReferintaPeLinie linie = referintaAleasa(
            QString::fromLatin1(c.cont), QStringLiteral("R1"), QStringLiteral("1.234,50"), roots);
        EXPECT_EQ(linie.marca, QStringLiteral("R1"));
        EXPECT_EQ(linie.plata, c.plata);
        EXPECT_EQ(linie.incasare, c.incasare);
    }
}

}  // namespace
