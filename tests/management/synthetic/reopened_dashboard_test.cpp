#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <map>
#include <vector>

#include "../DashboardFixture.h"
#include "closing/ExpenseClosing.h"
#include "closing/YearReopening.h"
#include "company/SyntheticCompany.h"
#include "data/KeyAccounts.h"
#include "data/ParametriSocietate.h"
#include "management/Dashboard.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/LoggedInCompany.h"

namespace {

const QDate kClosedYearEnd(2026, 12, 31);
const QDate kAgeingDate(2027, 2, 15);
const QStringList kPartnerCategories = {"DEBITORI", "CREDITORI", "ALTI DEBITORI", "ALTI CREDITORI"};
// In display order.
const QStringList kRootCategories = {"SALARII SI ASIGURARI SOCIALE", "DIVIDENTE",
                                     "IMPOZIT PE PROFIT", "CREDITE BANCARE"};

// Each category of `names`: its four intervals and total, in bani.
using CategoryRows = std::map<QString, std::vector<std::int64_t>>;

CategoryRows categoryRows(management::DashboardResult& result, const QStringList& names) {
    CategoryRows rows;
    for (result.rows.moveFirst(); !result.rows.eof(); result.rows.moveNext()) {
        const QString tip = result.rows.value(QStringLiteral("Tip")).toText();
        if (!names.contains(tip)) continue;
        for (int i = 2; i < 7; ++i)
            rows[tip].push_back(std::llround(result.rows.value(i).toDouble() * 100));
    }
    return rows;
}

CategoryRows partnerCategories(management::DashboardResult& result) {
    return categoryRows(result, kPartnerCategories);
}

// The account-root categories a year's result holds a balance in, in display order.
QStringList rootsWithBalances(management::DashboardResult& result) {
    const CategoryRows rows = categoryRows(result, kRootCategories);
    QStringList names;
    for (const QString& tip : kRootCategories) {
        const auto found = rows.find(tip);
        if (found != rows.end() && found->second[4] != 0) names << tip;
    }
    return names;
}

// Every account-root category that holds a balance keeps its total, none of it over 60 days
// old; the others are gone.
void expectRootsFromTheReopening(management::DashboardResult& before,
                                 management::DashboardResult& after) {
    const CategoryRows year = categoryRows(before, kRootCategories);
    const CategoryRows reopened = categoryRows(after, kRootCategories);
    const QStringList carried = rootsWithBalances(before);
    ASSERT_EQ(reopened.size(), std::size_t(carried.size()));
    for (const QString& tip : carried) {
        const std::int64_t total = year.at(tip)[4];
        EXPECT_EQ(reopened.at(tip)[4], total) << tip.toStdString();
        EXPECT_EQ(reopened.at(tip)[0] + reopened.at(tip)[1], total) << tip.toStdString();
    }
}

// A year of a bench company, January to 18 December 2026, its expenses and revenues closed, with
// the dashboard of 15 February 2027 computed before the year is reopened.
class ReopenedDashboard : public ::testing::Test {
protected:
    void SetUp() override {
        bench::makeCompany({.output = login.company.path(),
                            .templateFile = testsupport::templatePath(),
                            .lines = 3000,
                            .partners = 40,
                            .until = QDate(2026, 12, 18),
                            .seed = 9});
        db.open(login.company.path());
        data::InitParaSoc();
        ASSERT_EQ(closing::writeClosingNote(kClosedYearEnd, closing::ClosingOption::Rulaje,
                                            QStringLiteral("admin"))
                      .refuz.toStdString(),
                  "");
        before = dashboard();
        ASSERT_FALSE(before.empty);
        ASSERT_FALSE(before.agedFromReopening.day.isValid());
        ASSERT_EQ(rootsWithBalances(before),
                  (QStringList{"SALARII SI ASIGURARI SOCIALE", "DIVIDENTE", "CREDITE BANCARE"}));
    }

    management::DashboardResult dashboard() {
        return management::pShowData(
            db, {kAgeingDate,
                 std::nullopt,
                 {data::ContClienti, data::ContFurnizori, data::ContDebitori, data::ContCreditori,
                  data::ContCasa, data::ContBanca}});
    }

    void reopen(bool componentaSold) {
        closing::ReopeningRequest request;
        request.closingDate = kClosedYearEnd;
        request.componentaSold = componentaSold;
        request.roots = data::RadaciniConturi::curente();
        ASSERT_TRUE(closing::SalvareInDiverse(request, {}))
            << (responder.requests().empty() ? "" : responder.last().text.toStdString());
    }

    testsupport::LoggedInCompany login;
    platform::ScriptedResponder responder;
    platform::db::Connection db;
    management::DashboardResult before;
};

// Open partner lines carried one by one: every partner category ages as it did from the
// documents themselves, over 90 days included. The account-root categories, carried as one
// balance per account, keep their totals but are aged from the reopening day, which the result
// names with each of them.
TEST_F(ReopenedDashboard, OpenLinesCarriedOneByOneKeepTheirAge) {
    const CategoryRows year = partnerCategories(before);
    ASSERT_FALSE(year.empty());
    ASSERT_NE(year.at(QStringLiteral("DEBITORI"))[3], 0);
    reopen(true);
    management::DashboardResult after = dashboard();
    EXPECT_EQ(partnerCategories(after), year);
    expectRootsFromTheReopening(before, after);
    EXPECT_EQ(after.agedFromReopening.day, QDate(2027, 1, 1));
    EXPECT_EQ(after.agedFromReopening.categories, rootsWithBalances(before));
}

// Balances carried per partner keep their totals but are aged from the reopening day, as are the
// account-root categories; the result names them all.
TEST_F(ReopenedDashboard, BalancesPerPartnerAreAgedFromTheReopening) {
    const CategoryRows year = partnerCategories(before);
    reopen(false);
    management::DashboardResult after = dashboard();
    EXPECT_EQ(after.agedFromReopening.day, QDate(2027, 1, 1));
    EXPECT_EQ(after.agedFromReopening.categories,
              QStringList({"DEBITORI", "ALTI DEBITORI", "CREDITORI", "ALTI CREDITORI"}) +
                  rootsWithBalances(before));
    expectRootsFromTheReopening(before, after);
    const CategoryRows reopened = partnerCategories(after);
    ASSERT_EQ(reopened.size(), year.size());
    for (const auto& [tip, amounts] : year) {
        EXPECT_EQ(reopened.at(tip)[4], amounts[4]) << tip.toStdString();
        EXPECT_EQ(reopened.at(tip)[3], 0) << tip.toStdString();
    }
}

// Carried one by one or per partner, the reopening lines age the same from the kept partner
// documents as from every journal line.
TEST_F(ReopenedDashboard, KeptDocumentsAgeAsEveryLine) {
    for (const bool oneByOne : {true, false}) {
        SCOPED_TRACE(oneByOne);
        reopen(oneByOne);
        const management::DashboardResult kept = dashboard();
        const QString keptText = dashboardtest::resultText(kept);
        platform::db::Transaction plain(db, platform::db::Transaction::Mode::Write);
        db.execute(QStringLiteral("DROP TABLE Vu_DOCUMENTE_TERT"));
        const management::DashboardResult lines = dashboard();
        EXPECT_EQ(keptText, dashboardtest::resultText(lines));
        EXPECT_EQ(kept.agedFromReopening.day, lines.agedFromReopening.day);
        EXPECT_EQ(kept.agedFromReopening.categories, lines.agedFromReopening.categories);
    }
}

}  // namespace
