/*
 * Checks how a period of days is cut into whole calendar months plus the loose days at its ends,
 * and how such day ranges become an SQL condition. The first test runs a table of periods through
 * splitPeriod and compares months and days as ISO text; the second checks the text from
 * dayRangesSql together with the values it binds. Upper bounds are exclusive, for months as for
 * days.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/PeriodSplit.h"

using data::DayRange;
using data::PeriodSplit;
using data::splitPeriod;

namespace {

using Days = std::vector<std::pair<QString, QString>>;

// Pairs of strings compare with == and can be written as brace lists in the table.
Days days(const QList<DayRange>& ranges) {
    Days out;
    for (const DayRange& r : ranges) out.emplace_back(r.from, r.until);
    return out;
}

}  // namespace

TEST(PeriodSplit, WholeMonthsAndCutDays) {
    struct Case {
        const char* first;  // nullptr: no first day
        const char* last;
        // The whole months run from fromMonth up to, but without, untilMonth: 2023-11-15 to
        // 2024-02-10 gives 2023-12 and 2024-02, so December and January are whole.
        const char* fromMonth;
        const char* untilMonth;
        // True just where fromMonth sorts before untilMonth; a period inside March gives 2024-04
        // and 2024-03, so no whole month.
        bool whole;
        QStringList cutMonths;
        // Touching ranges come back as one: 2023-12-15 to 2024-01-10 cuts two months but gives the
        // single range 2023-12-15 to 2024-01-11.
        Days cutDays;
    };
    const Case cases[] = {
        // inside one month
        {"2024-03-05",
         "2024-03-20",
         "2024-04",
         "2024-03",
         false,
         {"2024-03"},
         {{"2024-03-05", "2024-03-21"}}},
        // from the 1st, from the 1st to the month's end, to the end of a leap February
        {"2024-03-01",
         "2024-03-20",
         "2024-03",
         "2024-03",
         false,
         {"2024-03"},
         {{"2024-03-01", "2024-03-21"}}},
        {"2024-02-01", "2024-02-29", "2024-02", "2024-03", true, {}, {}},
        {"2024-02-10",
         "2024-02-29",
         "2024-03",
         "2024-03",
         false,
         {"2024-02"},
         {{"2024-02-10", "2024-03-01"}}},
        // across years, with and without whole months between the cut ones
        {"2023-11-15",
         "2024-02-10",
         "2023-12",
         "2024-02",
         true,
         {"2023-11", "2024-02"},
         {{"2023-11-15", "2023-12-01"}, {"2024-02-01", "2024-02-11"}}},
        {"2023-12-15",
         "2024-01-10",
         "2024-01",
         "2024-01",
         false,
         {"2023-12", "2024-01"},
         {{"2023-12-15", "2024-01-11"}}},
        {"2024-12-10",
         "2024-12-31",
         "2025-01",
         "2025-01",
         false,
         {"2024-12"},
         {{"2024-12-10", "2025-01-01"}}},
        {"2024-01-01", "2024-12-31", "2024-01", "2025-01", true, {}, {}},
        // reversed: no day read, the cut months still named
        {"2024-03-15", "2024-03-10", "2024-04", "2024-03", false, {"2024-03"}, {}},
        {"2024-03-15", "2024-02-10", "2024-04", "2024-02", false, {"2024-03", "2024-02"}, {}},
        {"2024-03-01", "2024-02-10", "2024-03", "2024-02", false, {"2024-02"}, {}},
        {"2024-03-01", "2024-02-29", "2024-03", "2024-03", false, {}, {}},
        // no first day: every month before the last day's
        {nullptr, "2024-05-20", "", "2024-05", true, {"2024-05"}, {{"2024-05-01", "2024-05-21"}}},
        {nullptr, "2024-05-31", "", "2024-06", true, {}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> first =
            c.first ? std::optional(QDate::fromString(QString::fromLatin1(c.first), Qt::ISODate))
                    : std::nullopt;
        const PeriodSplit s =
            splitPeriod(first, QDate::fromString(QString::fromLatin1(c.last), Qt::ISODate));
        const QString label =
            QStringLiteral("%1..%2").arg(QString::fromLatin1(c.first), QString::fromLatin1(c.last));
        EXPECT_EQ(s.fromMonth, QLatin1String(c.fromMonth)) << label.toStdString();
        EXPECT_EQ(s.untilMonth, QLatin1String(c.untilMonth)) << label.toStdString();
        EXPECT_EQ(s.hasWholeMonths(), c.whole) << label.toStdString();
        // Without a first day the lower bound stays empty, which leaves the whole months open
        // towards the past.
        EXPECT_EQ(s.wholeDays.from, c.first ? s.fromMonth + QStringLiteral("-01") : QString())
            << label.toStdString();
        EXPECT_EQ(s.wholeDays.until, s.untilMonth + QStringLiteral("-01")) << label.toStdString();
        QStringList lunas;
        for (const data::CutMonth& m : s.cutMonths) {
            lunas << m.luna;
            const QDate month = QDate::fromString(m.luna + QStringLiteral("-01"), Qt::ISODate);
            // A cut month carries its full range, not just the days inside the period: 2024-02
            // gives 2024-02-01 to 2024-03-01 even where the period ends on 10 February.
            EXPECT_EQ(days({m.month}),
                      (Days{{m.luna + QStringLiteral("-01"), data::isoDay(month.addMonths(1))}}));
        }
        EXPECT_EQ(lunas, c.cutMonths) << label.toStdString();
        EXPECT_EQ(days(s.cutDays), c.cutDays) << label.toStdString();
    }
}

TEST(PeriodSplit, DayRangesBindTheirBounds) {
    // The value already in the list must stay in front, since dayRangesSql appends to what earlier
    // conditions have bound.
    platform::db::Params params{QStringLiteral("x")};
    EXPECT_EQ(data::dayRangesSql({}, params), QString());
    EXPECT_EQ(data::dayRangesSql({{"2024-01-05", "2024-02-01"}}, params),
              QStringLiteral("(DATAINR >= ? AND DATAINR < ?)"));
    // The outer parentheses keep the OR together when the text is joined to other conditions with
    // AND.
    EXPECT_EQ(
        data::dayRangesSql({{"2024-01-05", "2024-02-01"}, {"2024-03-01", "2024-03-11"}}, params),
        QStringLiteral("((DATAINR >= ? AND DATAINR < ?) OR (DATAINR >= ? AND DATAINR < ?))"));
    QStringList bound;
    for (const platform::Variant& v : params) bound << v.toText();
    EXPECT_EQ(bound, QStringList({"x", "2024-01-05", "2024-02-01", "2024-01-05", "2024-02-01",
                                  "2024-03-01", "2024-03-11"}));
}
