/*
 * Two instances, each with its own connection to one company database, compute the dashboard at
 * dates 45 days apart at the same time. Their reference is the text of each dashboard computed
 * alone. The lines have to be committed before the instances open their connections, or they would
 * not see them. A differing result throws inside the instance, and the test expects code 0 from
 * both.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "DashboardFixture.h"
#include "platform/db/Transaction.h"
#include "support/ChildProcess.h"

using dashboardtest::Line;

namespace {

// Partners' lines spread over half a year, so that two dates give other rows.
std::vector<Line> spreadLines() {
    std::vector<Line> lines;
    for (int age = -60; age < 120; ++age) {
        // The remainder keeps the sign of a negative age, so the last field runs from -2 to 4: age
        // -59 gives 1 - 3 = -2.
        lines.push_back({"4111", age, 100.0 + age, 0, 1 + age % 4});
        lines.push_back({"401", age, 0, 50.0 + age, 1 + (age + 1) % 4});
        lines.push_back({"4111", age, 0, 30, age % 3 ? 1 + age % 4 : 0});
        lines.push_back({"4211", age, 0, 7});
        lines.push_back({"5311", age, 5});
    }
    return lines;
}

management::DashboardRequest at(const QDate& date) {
    return {date, std::nullopt, dashboardtest::standardRoots()};
}

// Two instances computing at two dates at once each get the rows a computation alone gives.
TEST(DashboardProcesses, InstancesComputingAtOnceKeepTheirOwnRows) {
    const QDate dates[] = {dashboardtest::kDate, dashboardtest::kDate.addDays(-45)};
    QString alone[2];
    dashboardtest::DashboardCompany company;
    {
        platform::db::Transaction transaction(company.db);
        company.add(spreadLines());
        transaction.commit();
    }
    for (int i = 0; i < 2; ++i) {
        management::pFillIntervale(company.db);
        alone[i] = dashboardtest::resultText(management::pShowData(company.db, at(dates[i])));
    }
    // With equal references, an instance that got the other's rows would go unnoticed.
    ASSERT_NE(alone[0], alone[1]);
    company.db.close();

    const std::vector<int> codes = testsupport::allAtOnce(2, [&](int instance) {
        platform::db::Connection db(company.company.path());
        management::pFillIntervale(db);
        for (int run = 0; run < 20; ++run)
            if (dashboardtest::resultText(management::pShowData(db, at(dates[instance]))) !=
                alone[instance])
                throw std::runtime_error("rows of another computation");
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
}

}  // namespace
