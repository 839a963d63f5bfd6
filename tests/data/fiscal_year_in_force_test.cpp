#include <gtest/gtest.h>

#include "data/FiscalYearInForce.h"
#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"

namespace {

// The program-wide dates as the login loaded them for the template's year, put back after.
class FiscalYearInForce : public ::testing::Test {
protected:
    FiscalYearInForce() {
        data::DataInceputExercitiu = QDate(2026, 1, 1);
        data::DataSfarsitExercitiu = QDate(2026, 12, 31);
    }
    ~FiscalYearInForce() override {
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate(1899, 12, 30);
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db{login.company.path()};
};

}  // namespace

// Each call reads the company file: a year reopened since the login is the one given, and the
// program-wide dates take it; a date not set gives today; a file without its parameters row
// leaves the dates of the last read.
TEST_F(FiscalYearInForce, ReadFromTheCompanyFileAtEachCall) {
    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = '2027-01-01', DATASN = '2027-12-31'"));
    data::Period year = data::fiscalYearInForce();
    EXPECT_EQ(year.first, QDate(2027, 1, 1));
    EXPECT_EQ(year.last, QDate(2027, 12, 31));
    EXPECT_EQ(data::DataInceputExercitiu, QDate(2027, 1, 1));
    EXPECT_EQ(data::DataSfarsitExercitiu, QDate(2027, 12, 31));

    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = NULL"));
    year = data::fiscalYearInForce();
    EXPECT_EQ(year.first, QDate::currentDate());
    EXPECT_EQ(year.last, QDate(2027, 12, 31));

    db.execute(QStringLiteral("DELETE FROM vu_PAR"));
    year = data::fiscalYearInForce();
    EXPECT_EQ(year.first, QDate::currentDate());
    EXPECT_EQ(year.last, QDate(2027, 12, 31));
}

// A balance's period runs on to the last posted day when that comes after today inside the
// year; a day outside the year, or before today's end, changes nothing.
TEST(ProposedPeriod, RunsOnToTheLastPostedDay) {
    const data::Period year{QDate(2026, 1, 1), QDate(2026, 12, 31)};
    const struct {
        QDate today;
        std::optional<QDate> lastEntry;
        QDate last;
    } cases[] = {
        {QDate(2026, 12, 16), QDate(2026, 12, 31), QDate(2026, 12, 31)},
        {QDate(2026, 12, 16), QDate(2026, 12, 20), QDate(2026, 12, 20)},
        {QDate(2026, 12, 16), QDate(2026, 11, 30), QDate(2026, 12, 16)},
        {QDate(2026, 12, 16), std::nullopt, QDate(2026, 12, 16)},
        {QDate(2026, 12, 16), QDate(2027, 1, 5), QDate(2026, 12, 16)},
        {QDate(2025, 12, 15), QDate(2026, 3, 1), QDate(2026, 12, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const data::Period period = data::upToLastEntry(year, c.today, c.lastEntry);
        EXPECT_EQ(period.first, year.first);
        EXPECT_EQ(period.last, c.last);
    }
}

// A period proposed ends today inside the year, else it is the whole year (one already ended,
// or one reopened ahead of the calendar); a day proposed is today, but never before the year; a
// document's day is today brought inside the year; a period that may not start after today
// starts today in a year reopened ahead of the calendar.
TEST(ProposedPeriod, EndsTodayInsideTheYearAndNeverStartsBeforeIt) {
    const data::Period year{QDate(2026, 1, 1), QDate(2026, 12, 31)};
    const struct {
        QDate today;
        QDate last;
        QDate day;
        QDate entry;
        QDate startByToday;
    } cases[] = {
        {QDate(2026, 6, 5), QDate(2026, 6, 5), QDate(2026, 6, 5), QDate(2026, 6, 5),
         QDate(2026, 1, 1)},
        {QDate(2026, 12, 31), QDate(2026, 12, 31), QDate(2026, 12, 31), QDate(2026, 12, 31),
         QDate(2026, 1, 1)},
        {QDate(2027, 3, 10), QDate(2026, 12, 31), QDate(2027, 3, 10), QDate(2026, 12, 31),
         QDate(2026, 1, 1)},
        {QDate(2025, 12, 15), QDate(2026, 12, 31), QDate(2026, 1, 1), QDate(2026, 1, 1),
         QDate(2025, 12, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const data::Period period = data::upToToday(year, c.today);
        EXPECT_EQ(period.first, year.first);
        EXPECT_EQ(period.last, c.last);
        EXPECT_EQ(data::notBeforeYear(year, c.today), c.day);
        EXPECT_EQ(data::dayInYear(year, c.today), c.entry);
        const data::Period byToday = data::startingByToday(year, c.today);
        EXPECT_EQ(byToday.first, c.startByToday);
        EXPECT_EQ(byToday.last, year.last);
    }
}
