#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "settlement/Penalties.h"
#include "settlement/PenaltyFixture.h"

namespace penalty_property_test {
namespace {

using platform::Variant;

const QDate kRun(2026, 12, 10);

// Days are counted from the run's date: -1 is the day before it.
QString day(int offset) { return kRun.addDays(offset).toString(Qt::ISODate); }

struct Debt {
    int day;
    int due;  // on or after its day
    long long cents;
};

// What lowers a document on its day: a payment, a credit note in red (a negative debit) or a
// payment taken back in red (a negative credit, which raises it again).
enum class Kind { Payment, RedCreditNote, RedReversal };
struct Credit {
    int day;
    long long cents;
    Kind kind;
};

struct TypedDocument {
    int partner;
    QString ref;
    std::vector<Debt> debts;
    std::vector<Credit> credits;
};

// What each due day of the document owes at the end of day `e`: the debts dated up to e, the
// earliest due day paid first by what the lines up to e have paid.
std::map<int, long long> owedAt(const TypedDocument& d, int e) {
    std::map<int, long long> debt;  // by due day, in order
    for (const Debt& x : d.debts)
        if (x.day <= e) debt[x.due] += x.cents;
    long long paid = 0;
    for (const Credit& c : d.credits)
        if (c.day <= e) paid += c.kind == Kind::RedReversal ? -c.cents : c.cents;
    std::map<int, long long> owed;
    for (auto& [due, cents] : debt) {
        const long long taken = std::clamp(paid, 0LL, cents);
        owed[due] = cents - taken;
        paid -= taken;
    }
    return owed;
}

struct Row {
    double sold;
    qint64 days;
    double penalty;
};
using Key = std::tuple<qint64, QString, QString>;  // partner, document, due date

// The listing as a day-by-day walk: for each due day before the run, what is owed at its end
// and, for each day from the due day to the day before the run, what was owed at that day's
// end times the daily percent.
std::map<Key, Row> expected(const std::vector<TypedDocument>& documents, const double rates[]) {
    std::map<Key, Row> rows;
    for (const TypedDocument& d : documents) {
        for (const auto& [due, cents] : owedAt(d, 0)) {
            if (due >= 0 || cents <= 0) continue;
            long long centDays = 0;
            for (int e = due; e < 0; ++e) centDays += owedAt(d, e)[due];
            rows[{d.partner, d.ref, day(due)}] = {
                static_cast<double>(cents) / 100, -due,
                static_cast<double>(centDays) / 100 * rates[d.partner] / 100};
        }
    }
    return rows;
}

std::map<Key, Row> listedRows() {
    std::map<Key, Row> rows;
    const data::ShapedRecordsetPtr partners = settlement::penaltyRows({kRun, std::nullopt, 0.05});
    EXPECT_TRUE(partners);
    if (!partners) return rows;
    for (std::int64_t p = 0; p < partners->recordCount(); ++p) {
        platform::db::ShapedRecordset lines = partners->chapterAt(p, settlement::kPenaltyLines);
        for (; !lines.eof(); lines.moveNext())
            rows[{lines.value(QStringLiteral("TERT")).toInt64(),
                  lines.value(QStringLiteral("Doc")).toText(),
                  lines.value(QStringLiteral("DataScad")).toText()}] = {
                lines.value(QStringLiteral("Sold")).toDouble(),
                lines.value(QStringLiteral("NrZilePenalizare")).toInt64(),
                lines.value(QStringLiteral("Penalizare")).toDouble()};
    }
    return rows;
}

// Random documents of two partners (the company's percent, and one of their own), with
// instalments, payments before and after the run, credit notes and payments taken back: the
// penalties are the days' open amounts times the daily percent.
TEST(PenaltyProperty, PenaltiesAreTheSumOverTheDaysOfWhatIsOpenTimesTheDailyPercent) {
    const double rates[] = {0, 0.05, 0.1};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto between = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        std::vector<TypedDocument> documents;
        for (int k = 0; k < 8; ++k) {
            TypedDocument d{1 + k % 2, QStringLiteral("F%1").arg(k), {}, {}};
            const int invoiced = between(-150, -20);
            const int instalments = between(1, 3);
            for (int i = 0; i < instalments; ++i)
                d.debts.push_back({invoiced, invoiced + between(0, 120), between(100, 300000)});
            const int credits = between(0, 4);
            for (int i = 0; i < credits; ++i)
                d.credits.push_back({between(invoiced, 30), between(100, 200000),
                                     static_cast<Kind>(between(0, 2))});
            documents.push_back(d);
        }

        penalty_test::PenaltyCompany company;
        company.partner(1, QStringLiteral("ALFA SRL"));
        company.partner(2, QStringLiteral("BETA SRL"), 0.1);
        for (const TypedDocument& d : documents) {
            // The invoice is numbered apart from its reference; payments type it their own way.
            for (const Debt& x : d.debts)
                company.line(d.partner, static_cast<double>(x.cents) / 100, 0,
                             QStringLiteral("D") + d.ref, d.ref, day(x.due), Variant::null(),
                             day(x.day));
            for (const Credit& c : d.credits) {
                const double lei = static_cast<double>(c.cents) / 100;
                const QString typed = QLatin1Char(' ') + d.ref.toLower();
                if (c.kind == Kind::RedCreditNote)
                    company.line(d.partner, -lei, 0, QStringLiteral("NC"), typed, day(c.day + 30),
                                 Variant::null(), day(c.day));
                else
                    company.line(d.partner, 0, c.kind == Kind::Payment ? lei : -lei,
                                 QStringLiteral("OP"), typed, QString(), Variant::null(),
                                 day(c.day));
            }
        }

        const std::map<Key, Row> want = expected(documents, rates);
        const std::map<Key, Row> got = listedRows();
        ASSERT_EQ(got.size(), want.size());
        for (const auto& [key, row] : want) {
            SCOPED_TRACE(std::get<1>(key).toStdString() + " " + std::get<2>(key).toStdString());
            const auto found = got.find(key);
            ASSERT_NE(found, got.end());
            EXPECT_NEAR(found->second.sold, row.sold, 1e-6);
            EXPECT_EQ(found->second.days, row.days);
            EXPECT_NEAR(found->second.penalty, row.penalty, 1e-6);
        }
    }
}

}  // namespace
}  // namespace penalty_property_test
