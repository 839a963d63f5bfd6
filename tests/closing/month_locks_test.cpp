#include <gtest/gtest.h>

#include <QStringList>

#include "closing/MonthLocks.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"

using closing::YearLocks;

namespace {

// Locks of 2022 (a year closed before the fiscal year shown), the whole of 2023 and eleven
// months of 2024.
class MonthLocks : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(company.path());
        db.execute(
            QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2022, 5), "
                           "(2022, 12)"));
        for (int luna = 1; luna <= 12; ++luna)
            db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (?, ?)"),
                       {2023, luna});
        for (int luna = 1; luna <= 11; ++luna)
            db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (?, ?)"),
                       {2024, luna});
    }

    // "AN/ID_LUNA" of every stored lock, in order.
    std::string stored() {
        QStringList out;
        for (auto r = db.query(
                 QStringLiteral("SELECT AN, ID_LUNA FROM VU_INCHIDERI ORDER BY AN, ID_LUNA"));
             !r.eof(); r.moveNext())
            out << QStringLiteral("%1/%2").arg(r.value(0).toInt()).arg(r.value(1).toInt());
        return out.join(QLatin1Char(' ')).toStdString();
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
    EXPECT_EQ(stored(), "2022/5 2022/12 2024/3");
}

// A failure while writing keeps every stored lock.
TEST_F(MonthLocks, FailedSaveKeepsTheLocks) {
    const std::string before = stored();
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON VU_INCHIDERI "
                       "WHEN NEW.ID_LUNA = 7 BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    YearLocks year{2024, {}};
    year.closed.fill(true);
    EXPECT_THROW(closing::saveMonthLocks(db, {year}), platform::Error);
    EXPECT_EQ(stored(), before);
}

}  // namespace
