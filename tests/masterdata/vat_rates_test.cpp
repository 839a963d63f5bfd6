#include <gtest/gtest.h>
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "masterdata/VatRates.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "support/LoggedInCompany.h"

using masterdata::addVatRate;
using masterdata::VatRateAdded;

namespace {

const QString kAccount = QStringLiteral("4426-TVA deductibila");

// A company whose VAT rates are only those a test adds.
class VatRates : public ::testing::Test {
protected:
    VatRates() : db(login.company.path()) { db.execute(QStringLiteral("DELETE FROM vu_COTE")); }

    // COD|CONT|PROCENT of every rate by code, PROCENT with its SQL type.
    QStringList rates() {
        return testsupport::rawRows(
            login.company.path(),
            QStringLiteral("SELECT COD, CONT, typeof(PROCENT) || ' ' || PROCENT FROM vu_COTE "
                           "ORDER BY COD"));
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
};

long added(const QString& rate, const QString& account = kAccount) {
    const VatRateAdded result = addVatRate(rate, account);
    EXPECT_TRUE(result.refusal.isEmpty()) << result.refusal.toStdString();
    return result.code;
}

}  // namespace

// Codes are the largest plus one: 1 in an empty table, the largest again after its deletion.
// Rates are numbers ("9,5" is 9.5); the same account may carry several rates.
TEST_F(VatRates, CodesFollowTheLargestAndRatesAreNumbers) {
    EXPECT_EQ(added(QStringLiteral("19")), 1);
    EXPECT_EQ(added(QStringLiteral(" 9,5 ")), 2);
    EXPECT_EQ(added(QStringLiteral("5"), QStringLiteral("44'27-TVA-colectata")), 3);
    masterdata::deleteVatRate(3);
    masterdata::deleteVatRate(1);
    EXPECT_EQ(added(QStringLiteral("0")), 3);
    EXPECT_EQ(rates(), (QStringList{"2|4426|real 9.5", "3|4426|real 0.0"}));
}

// The rate is checked before the account is looked at; no refusal or failure adds a row.
TEST_F(VatRates, RefusalsAndFailuresAddNothing) {
    const struct {
        QString rate, account, refusal;
        bool focusRate;
    } refused[] = {
        {"", "4426", "Va rugam introduceti o valoare numerica pentru cota TVA !", true},
        {"19%", "4426", "Va rugam introduceti o valoare numerica pentru cota TVA !", true},
        {"19", "44-TVA", "Va rugam selectati un cont corespunzator (minim 3 caractere) !", false},
        {"19", "-x", "Va rugam selectati un cont corespunzator (minim 3 caractere) !", false},
    };
    for (const auto& r : refused) {
        const VatRateAdded result = addVatRate(r.rate, r.account);
        EXPECT_EQ(result.refusal, r.refusal) << r.rate.toStdString();
        EXPECT_EQ(result.focusRate, r.focusRate) << r.rate.toStdString();
    }
    EXPECT_THROW(addVatRate(QStringLiteral("19"), QStringLiteral("4426")), platform::Error);
    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE INSERT ON vu_COTE "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    EXPECT_THROW(addVatRate(QStringLiteral("19"), kAccount), platform::Error);
    EXPECT_TRUE(rates().isEmpty());
}

// Another program instance adds a rate and holds its transaction open while this one adds
// another: this one waits for the file, then takes the next code.
TEST_F(VatRates, TwoInstancesAddingAtOnceTakeDifferentCodes) {
    testsupport::OtherInstance other(login.company.path(), false);
    other.run("BEGIN IMMEDIATE");
    other.run(
        "INSERT INTO vu_COTE (COD, CONT, PROCENT) "
        "SELECT ifnull(max(COD), 0) + 1, '4427', 19 FROM vu_COTE");

    struct Meeting {
        std::mutex mutex;
        std::condition_variable changed;
        bool waiting = false;  // this instance found the file locked
        bool released = false;
        bool finished = false;
    } meeting;
    // This instance's handle, when the other holds the file: tell the test and wait until the
    // other has committed, then try again.
    sqlite3_busy_handler(
        db.handle(),
        [](void* data, int) {
            auto& m = *static_cast<Meeting*>(data);
            std::unique_lock lock(m.mutex);
            m.waiting = true;
            m.changed.notify_all();
            m.changed.wait(lock, [&m] { return m.released; });
            return 1;
        },
        &meeting);

    std::optional<VatRateAdded> result;
    std::string failure;
    std::thread adding([&] {
        try {
            result = addVatRate(QStringLiteral("9"), kAccount);
        } catch (const platform::Error& e) {
            failure = e.what();
        }
        const std::lock_guard lock(meeting.mutex);
        meeting.finished = true;
        meeting.changed.notify_all();
    });
    {
        std::unique_lock lock(meeting.mutex);
        meeting.changed.wait(lock, [&] { return meeting.waiting || meeting.finished; });
        EXPECT_TRUE(meeting.waiting) << "the add never waited for the other instance";
    }
    other.run("COMMIT");
    {
        const std::lock_guard lock(meeting.mutex);
        meeting.released = true;
        meeting.changed.notify_all();
    }
    adding.join();
    sqlite3_busy_timeout(db.handle(), 10000);

    EXPECT_EQ(failure, "");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->code, 2);
    EXPECT_EQ(rates(), (QStringList{"1|4427|real 19.0", "2|4426|real 9.0"}));
}
