/*
 * Adds up the year's lines into a table of cents by centre and month, turns each centre's row into
 * a plan in lei and inserts the plans. booked only reads the ledger; plan makes the random draws,
 * centre after centre, so the order of the centres decides which draws each one gets. The groups
 * are summed from finished plans, so they can be written only after the last centre is planned,
 * although their rows go in first.
 */
#include "CostBudgets.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <map>

#include "platform/db/Connection.h"

namespace bench {

namespace {

constexpr int kGroupLength = 3;
constexpr double kHundred = 10000.0;   // a hundred lei in cents
constexpr double kLeastFactor = 0.85;  // a month plans 85 % to 115 % of its base
constexpr double kFactorRange = 0.3;
constexpr Cents kLeastDefault = 100000;  // a centre without lines: 1,000 to 50,000 lei a month
constexpr Cents kMostDefault = 5000000;

using Months = std::array<double, 12>;  // in lei

bool expenseOrRevenue(const QString& account) {
    return account.size() > 1 &&
           (account.front() == QLatin1Char('6') || account.front() == QLatin1Char('7'));
}

// Debit less credit of the year's lines on each centre, by month, in cents.
std::vector<std::array<Cents, 12>> booked(const Ledger& ledger, const Chart& chart,
                                          const Period& period, std::size_t centres) {
    // One zeroed row per centre, so a centre without lines still reaches plan and gets a budget.
    std::vector<std::array<Cents, 12>> amounts(centres, std::array<Cents, 12>{});
    const int year = period.until.year();
    for (const Note& note : ledger.notes) {
        const QDate& date = period.days[static_cast<std::size_t>(note.day)];
        if (date.year() != year) continue;
        for (int i = note.first; i < note.first + note.size; ++i) {
            const Line& line = ledger.lines[static_cast<std::size_t>(i)];
            // A line without a centre has -1, which must be dropped before it serves as an index
            // below.
            if (line.costCentre < 0 || !expenseOrRevenue(chart.code(line.account))) continue;
            // Revenue counts as negative: an expense of 50000 and a revenue of 80000 in one month
            // leave -30000.
            amounts[static_cast<std::size_t>(line.costCentre)]
                   [static_cast<std::size_t>(date.month() - 1)] += line.debit - line.credit;
        }
    }
    return amounts;
}

// The average is taken over the months with an amount, not over twelve: 300000 and 500000 alone
// give 400000, the base of the other ten. A month whose debits and credits cancel out counts as
// one without lines. A centre with no amounts at all takes one more draw than the others, for its
// average.
Months plan(const std::array<Cents, 12>& amounts, Random& random) {
    Cents sum = 0;
    int withLines = 0;
    for (const Cents amount : amounts) {
        sum += amount;
        if (amount != 0) ++withLines;
    }
    const double average = withLines > 0
                               ? static_cast<double>(sum) / withLines
                               : static_cast<double>(random.between(kLeastDefault, kMostDefault));
    Months months{};
    for (std::size_t m = 0; m < months.size(); ++m) {
        const double base = amounts[m] != 0 ? static_cast<double>(amounts[m]) : average;
        const double factor = kLeastFactor + kFactorRange * random.unit();
        // Cents become whole hundreds of lei, then lei: 1234567 at a factor of 1 gives 123.4567,
        // rounded to 123, so 12300 lei.
        months[m] = std::round(base * factor / kHundred) * 100.0;
    }
    return months;
}

}  // namespace

void writeCostBudgets(platform::db::Connection& connection, const Ledger& ledger,
                      const Chart& chart, const Period& period, const std::vector<QString>& centres,
                      Random& random) {
    QStringList columns{QStringLiteral("COD")};
    QStringList marks{QStringLiteral("?")};
    for (int m = 1; m <= 12; ++m) {
        columns << QStringLiteral("B%1").arg(m);
        marks << QStringLiteral("?");
    }
    const QString insert = QStringLiteral("INSERT INTO vu_CC_VAL (%1) VALUES (%2)")
                               .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    const auto write = [&](const QString& code, const Months& months) {
        // The code and twelve months fill the thirteen marks in the order of the columns, B1 at
        // index 1.
        platform::db::Params row(months.size() + 1);
        row[0] = code;
        for (std::size_t m = 0; m < months.size(); ++m) row[m + 1] = months[m];
        connection.execute(insert, row);
    };

    const auto amounts = booked(ledger, chart, period, centres.size());
    std::map<QString, Months> groups;
    std::vector<Months> details;
    for (std::size_t c = 0; c < centres.size(); ++c) {
        details.push_back(plan(amounts[c], random));
        // A group met for the first time starts with twelve zeros, which the sums below rely on.
        Months& group = groups[centres[c].left(kGroupLength)];
        // The details are added already rounded, so a group equals their sum exactly.
        for (std::size_t m = 0; m < group.size(); ++m) group[m] += details.back()[m];
    }
    for (const auto& [code, months] : groups) write(code, months);
    for (std::size_t c = 0; c < centres.size(); ++c) write(centres[c], details[c]);
}

}  // namespace bench
