/*
 * Tests adding and deleting accounts in the chart, over a company holding only the account 401.
 * addAccount and deleteAccount are handed no connection and report by return value, an empty text
 * meaning success; the tests then read vu_PC through the fixture's own connection to see what was
 * really stored. Accounts, journal lines and journals that a case depends on are inserted first.
 */
#include "ChartFixture.h"
#include "masterdata/ChartOfAccounts.h"
#include "platform/MessageCodes.h"

using charttest::ChartTest;
using masterdata::AccountBox;

namespace {

class ChartOfAccounts : public ChartTest {
protected:
    ChartOfAccounts() { addAccounts({"401"}); }

    QStringList accounts() {
        return rows(QStringLiteral(
            "SELECT CONT, TITLU, DEBITN, CREDITN, SOLDN, CODBUG, NeUtilizabil FROM vu_PC "
            "ORDER BY CONT"));
    }
};

}  // namespace

// The checks in order: a hyphen before all others, then the empty code, the empty title and a
// code the chart has (in any letter case, once trimmed).
TEST_F(ChartOfAccounts, AddRefusesInOrder) {
    // Each row breaks later rules too where it can: "4-01" also has an empty title, yet only the
    // hyphen is reported.
    const struct {
        const char* code;
        const char* title;
        const char* refusal;
        int icon;
        AccountBox focus;
    } cases[] = {
        {"4-01", "", "Simbol cont nu poate contine cratima ", platform::kMsgExclamation,
         AccountBox::None},
        {"  ", "", "Va rugam completati un numar de cont !", platform::kMsgCritical,
         AccountBox::Code},
        {"4011", "  ", "Va rugam completati titlul contului !", platform::kMsgCritical,
         AccountBox::Title},
        {" 401 ", "FURNIZORI", "Acest numar de cont exista deja ! Adaugarea nu se poate efectua !",
         platform::kMsgCritical, AccountBox::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const masterdata::AccountRefusal refusal = masterdata::addAccount(
            QString::fromLatin1(c.code), QString::fromLatin1(c.title), QString());
        EXPECT_EQ(refusal.text, QLatin1String(c.refusal));
        EXPECT_EQ(refusal.icon, c.icon);
        EXPECT_EQ(refusal.focus, c.focus);
    }
    // The refusals stored nothing. CODBUG is Null because the fixture inserts only CONT and TITLU.
    EXPECT_EQ(accounts(), QStringList{"401|CONT|0|0|0|<null>|False"});
}

// Values are trimmed and bound; a class may be added; no cost centre is an empty text.
TEST_F(ChartOfAccounts, AddStoresTheAccountWithZeroTurnovers) {
    for (const auto& [code, title, centre] :
         {std::tuple{" 4 ", " O'NEIL SRL ", " "}, std::tuple{"4011'", "FURNIZOR", " A1 "}})
        EXPECT_TRUE(masterdata::addAccount(QString::fromLatin1(code), QString::fromLatin1(title),
                                           QString::fromLatin1(centre))
                        .text.isEmpty());
    // The blank centre of account 4 is stored as an empty text, unlike the Null of 401, which
    // addAccount did not write.
    EXPECT_EQ(accounts(), (QStringList{"4|O'NEIL SRL|0|0|0||False", "401|CONT|0|0|0|<null>|False",
                                       "4011'|FURNIZOR|0|0|0|A1|False"}));
}

// The use tests come first and compare the exact code; accounts below a deleted one stay.
TEST_F(ChartOfAccounts, DeleteRefusesUsedAccountsAndClasses) {
    // Account 4 is both a class and used by a line, so its message shows which test runs first.
    // The lines on 4 and 4011 must not count as use of 40 or 401.
    addAccounts({"4", "40", "4011", "5121", "O'X"});
    addLine(QStringLiteral("4"), "2024-01-01", 1, 0);
    addLine(QStringLiteral("4011"), "2024-01-01", 1, 0);
    db.execute(
        QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, CONT) VALUES ('B1', 'BANCA', "
                       "'5121')"));
    const struct {
        const char* code;
        const char* refusal;
    } cases[] = {
        {"4", "Contul nu se poate sterge deoarece este utilizat in Inregistrari !"},
        {"4011", "Contul nu se poate sterge deoarece este utilizat in Inregistrari !"},
        {"5121", "Contul nu se poate sterge deoarece este utilizat in Jurnale !"},
        {"40", "Clasele si subclasele nu se pot sterge!"},
        {"401", ""},
        {"O'X", ""},
    };
    // The cases share one database, so deletions add up: 401 goes while 4011 is still there.
    for (const auto& c : cases)
        EXPECT_EQ(masterdata::deleteAccount(QString::fromLatin1(c.code)), QLatin1String(c.refusal))
            << c.code;
    EXPECT_EQ(rows(QStringLiteral("SELECT CONT FROM vu_PC ORDER BY CONT")),
              (QStringList{"4", "40", "4011", "5121"}));
}
