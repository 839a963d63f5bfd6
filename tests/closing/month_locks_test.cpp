#include <gtest/gtest.h>

#include <QStringList>

#include "closing/MonthLocks.h"
#include "closing/StoredLocks.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using closing::YearLocks;

namespace {

class MonthLocks : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(company.path());
        testsupport::storeSampleLocks(db);
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
};

// The years asked for, each with its stored months; a year is whole only with twelve.
TEST_F(MonthLocks, ReadsTheYearsShown) {
    const std::vector<YearLocks> years = closing::readMonthLocks(db, 2023, 2025);
    ASSERT_EQ(years.size(), 3u);
    EXPECT_EQ(years[0].an, 2023);
    EXPECT_TRUE(years[0].allClosed());
    EXPECT_EQ(years[1].an, 2024);
    EXPECT_FALSE(years[1].allClosed());
    EXPECT_TRUE(years[1].closed[10]);
    EXPECT_FALSE(years[1].closed[11]);
    EXPECT_EQ(years[2].an, 2025);
    EXPECT_FALSE(years[2].closed[0]);
}

// A save rewrites the years it is given and keeps the locks of the others; March is month 3.
TEST_F(MonthLocks, SaveRewritesOnlyItsYears) {
    YearLocks y2023{2023, {}};
    YearLocks y2024{2024, {}};
    y2024.closed[2] = true;
    closing::saveMonthLocks(db, {y2023, y2024});
    EXPECT_EQ(testsupport::storedLocks(db), "2022/5 2024/3");
}

// A failure while writing keeps every stored lock.
TEST_F(MonthLocks, FailedSaveKeepsTheLocks) {
    const std::string before = testsupport::storedLocks(db);
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON VU_INCHIDERI "
                       "WHEN NEW.ID_LUNA = 7 BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    YearLocks year{2024, {}};
    year.closed.fill(true);
    EXPECT_THROW(closing::saveMonthLocks(db, {year}), platform::Error);
    EXPECT_EQ(testsupport::storedLocks(db), before);
}

}  // namespace
