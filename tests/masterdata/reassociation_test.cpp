/*
 * Checks moving journal lines from one account code to another, using the chart and lines that the
 * fixture builds. Each test calls reassociate(), looks at the refusal and the count of lines, then
 * reads the accounts back in insertion order.
 */
#include "masterdata/Reassociation.h"

#include "ChartFixture.h"

using charttest::ChartTest;

namespace {

// Lines on 401 (three), O'X and 5121; the chart has 40, 401, 4011 and 5121.
class Reassociate : public ChartTest {
protected:
    Reassociate() {
        addAccounts({"40", "401", "4011", "5121"});
        for (const char* account : {"401", "401", "5121", "401", "O'X"})
            addLine(QString::fromLatin1(account), "2024-01-01", 1, 0);
    }

    QStringList lineAccounts() {
        return rows(QStringLiteral("SELECT CONT FROM Vu_LINII ORDER BY rowid"));
    }
};

}  // namespace

// A new code shorter than 3 characters is refused even when the chart has it; one the chart
// lacks is refused; nothing moves.
TEST_F(Reassociate, RefusesANewCodeTheChartCannotTake) {
    // Length is judged without outer blanks, so " 40  " is too short, but the chart is searched
    // for the code as typed: "4011 " is refused although 4011 exists.
    const struct {
        const char* newCode;
        const char* refusal;
    } cases[] = {
        {"40", " Simbolul de cont trebuie sa fie de cel putin 3 caractere"},
        {" 40  ", " Simbolul de cont trebuie sa fie de cel putin 3 caractere"},
        {"4012", " Acest cont nu exista in Planul de conturi"},
        {"4011 ", " Acest cont nu exista in Planul de conturi"},
    };
    for (const auto& c : cases) {
        const masterdata::Reassociation done =
            masterdata::reassociate(QStringLiteral("401"), QString::fromLatin1(c.newCode));
        EXPECT_EQ(done.refusal, QLatin1String(c.refusal)) << c.newCode;
        EXPECT_EQ(done.lines, 0);
    }
    EXPECT_EQ(lineAccounts(), (QStringList{"401", "401", "5121", "401", "O'X"}));
}

TEST_F(Reassociate, MovesEveryLineOfTheOldCode) {
    // The moves build on each other. O'X, an account outside the chart, becomes 5121, so the last
    // case counts 2 lines: the original and the moved one. Moving a code onto itself still counts
    // its lines.
    const struct {
        const char* oldCode;
        const char* newCode;
        long long lines;
    } cases[] = {{"401", "4011", 3}, {"", "401", 0}, {"O'X", "5121", 1}, {"5121", "5121", 2}};
    for (const auto& c : cases) {
        const masterdata::Reassociation done =
            masterdata::reassociate(QString::fromLatin1(c.oldCode), QString::fromLatin1(c.newCode));
        EXPECT_TRUE(done.refusal.isEmpty()) << c.oldCode;
        EXPECT_EQ(done.lines, c.lines) << c.oldCode;
    }
    EXPECT_EQ(lineAccounts(), (QStringList{"4011", "4011", "5121", "4011", "5121"}));
}
