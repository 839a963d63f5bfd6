#include <gtest/gtest.h>

#include "DashboardFixture.h"
#include "management/DashboardPass.h"
#include "platform/db/Transaction.h"

using dashboardtest::DashboardCompany;
using dashboardtest::Line;

namespace {

management::DashboardRequest keptRequest() {
    return {dashboardtest::kDate, std::nullopt, dashboardtest::standardRoots()};
}

// Whether the ageing reads the kept partner documents rather than every line.
bool readsKeptDocuments(platform::db::Connection& db) {
    const management::DashboardRequest request = keptRequest();
    management::pShowData(db, request);  // the intervals seeded
    platform::db::Transaction read(db, platform::db::Transaction::Mode::Read);
    namespace detail = management::detail;
    const detail::Accounts accounts = detail::readAccounts(db, request.roots);
    const detail::Intervals intervals = detail::readIntervals(db, request.date);
    detail::Pass pass(intervals.names.size(), accounts.roots.size());
    return detail::readKeptDocuments(db, request, accounts, intervals, pass);
}

// A zero line without a reference (the VAT closing's 4424 line, a partner's line of 0) ages
// nothing and keeps the dashboard on the kept partner documents, which show what every line
// shows: a partner whose only line up to the date is such a line has no row, an account root
// its row of 0; a zero line with a reference is a document of 0.
TEST(DashboardKeptDocuments, ZeroLinesWithoutReferenceAgeNothing) {
    const struct {
        const char* what;
        std::vector<Line> lines;
        const char* debitori;
    } cases[] = {
        {"the VAT closing's zero line",
         {{"4424", 5, 0}, {"4111", 5, 50, 0, 4}},
         "DEBITORI: 50.00|0.00|0.00|0.00|50.00\n  Alfa: 50.00|0.00|0.00|0.00|50.00"},
        {"a partner's zero line, its invoice after the date",
         {{"4111", 5, 0, 0, 1}, {"4111", -1, 100, 0, 1}, {"4111", 5, 50, 0, 4}},
         "DEBITORI: 50.00|0.00|0.00|0.00|50.00\n  Alfa: 50.00|0.00|0.00|0.00|50.00"},
        {"a partner's zero lines on both sides of a payment",
         {{"4111", 40, 0, 0, 1},
          {"4111", 35, 80, 0, 1},
          {"4111", 5, 0, 80, 1},
          {"4111", 2, 0, 0, 1}},
         "DEBITORI: 0.00|0.00|0.00|0.00|0.00\n  : 0.00|0.00|0.00|0.00|0.00"},
        {"a zero line with a reference",
         {{"4111", 5, 0, 0, 1, "", "F1"}},
         "DEBITORI: 0.00|0.00|0.00|0.00|0.00\n  : 0.00|0.00|0.00|0.00|0.00"},
        {"a root's zero line",
         {{"4411", 40, 0}, {"4111", 5, 50, 0, 4}},
         "DEBITORI: 50.00|0.00|0.00|0.00|50.00\n  Alfa: 50.00|0.00|0.00|0.00|50.00\n"
         "IMPOZIT PE PROFIT: 0.00|0.00|0.00|0.00|0.00\n  441: 0.00|0.00|0.00|0.00|0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DashboardCompany company;
        company.add(c.lines);
        EXPECT_TRUE(readsKeptDocuments(company.db));
        const QString kept =
            dashboardtest::resultText(management::pShowData(company.db, keptRequest()));
        EXPECT_EQ(kept, QLatin1String(c.debitori));
        company.db.execute(QStringLiteral("DROP TABLE Vu_DOCUMENTE_TERT"));
        EXPECT_EQ(dashboardtest::resultText(management::pShowData(company.db, keptRequest())),
                  kept);
    }
}

// An invoice and its payment whose references differ only in white space around them and letter
// case, of any alphabet, are one settled document: nothing is left open in any interval, from the
// kept partner documents as from every line.
TEST(DashboardKeptDocuments, ReferencesDifferingInBlanksAndCaseSettleOneDocument) {
    const struct {
        const char* invoice;
        const char* payment;
    } cases[] = {{"F1 ", "f1"},
                 {" F1", "f1 "},
                 {"F1", " f1 "},
                 {"F1\t", "f1"},
                 {"\xC8\x98"
                  "C1",
                  "\xC8\x99"
                  "c1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.invoice) + " paid as " + c.payment);
        DashboardCompany company;
        company.add(
            {{"4111", 40, 100, 0, 1, "", c.invoice}, {"4111", 5, 0, 100, 1, "", c.payment}});
        EXPECT_TRUE(readsKeptDocuments(company.db));
        const QString kept =
            dashboardtest::resultText(management::pShowData(company.db, keptRequest()));
        EXPECT_EQ(kept, QLatin1String(
                            "DEBITORI: 0.00|0.00|0.00|0.00|0.00\n  : 0.00|0.00|0.00|0.00|0.00"));
        company.db.execute(QStringLiteral("DROP TABLE Vu_DOCUMENTE_TERT"));
        EXPECT_EQ(dashboardtest::resultText(management::pShowData(company.db, keptRequest())),
                  kept);
    }
}

}  // namespace
