#include <gtest/gtest.h>

#include <string>

#include "../DashboardFixture.h"
#include "SettledYear.h"
#include "management/Dashboard.h"
#include "platform/db/Connection.h"
#include "support/JournalTotals.h"
#include "support/TempCompany.h"

namespace {

// The dates the dashboard is asked at: the year's end, within a month, mid-year.
const QDate kDates[] = {QDate(2026, 12, 31), QDate(2026, 11, 15), QDate(2026, 6, 30)};

// A company's seed; and whether one of its partners has the code 0, which the kept documents
// cannot tell from no partner.
struct Case {
    std::uint64_t seed;
    bool partnerZero;
};

// A year of a bench company with settled clients and documents open at its end.
class KeptDocumentsDashboard : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        dashboardtest::makeSettledYear(company.path(), 4000, QDate(2026, 12, 31), GetParam().seed);
        db.open(company.path());
        if (GetParam().partnerZero) {
            db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (0, 'Zero')"));
            db.execute(QStringLiteral(
                "UPDATE Vu_LINII SET TERT = 0 WHERE TERT = (SELECT min(TERT) FROM Vu_LINII "
                "WHERE CONT LIKE '4111%')"));
        }
    }

    QString dashboard(const QDate& date) {
        const management::DashboardResult result =
            management::pShowData(db, {date, std::nullopt, dashboardtest::standardRoots()});
        QStringList net;
        for (const double amount : result.net) net << QString::number(amount, 'f', 2);
        return dashboardtest::resultText(result) + QStringLiteral("\nnet ") +
               net.join(QLatin1Char('|')) + QStringLiteral(" from ") +
               result.agedFromReopening.day.toString(Qt::ISODate) + QLatin1Char(' ') +
               result.agedFromReopening.categories.join(QLatin1Char(','));
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
};

// The dashboard from the kept partner documents shows, at every date, what it shows from every
// journal line; the company maker leaves the documents equal to the lines, and lines posted
// after a date leave that date's result as it was.
TEST_P(KeptDocumentsDashboard, ShowsWhatEveryLineShows) {
    ASSERT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT) "
        "SELECT 900000, NRLINIE, '2026-07-01', CONT, CREDIT, DEBIT, MARCA, TERT FROM Vu_LINII "
        "WHERE CONT LIKE '4%' AND TERT IS NOT NULL AND DATAINR < '2026-06-01' LIMIT 200"));
    QStringList kept;
    for (const QDate& date : kDates) kept << dashboard(date);
    db.execute(QStringLiteral("DROP TABLE Vu_DOCUMENTE_TERT"));
    for (std::size_t i = 0; i < std::size(kDates); ++i) {
        SCOPED_TRACE(kDates[i].toString(Qt::ISODate).toStdString());
        EXPECT_EQ(kept[qsizetype(i)], dashboard(kDates[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeptDocumentsDashboard,
                         ::testing::Values(Case{2, false}, Case{9, false}, Case{2, true}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "Seed" + std::to_string(info.param.seed) +
                                    (info.param.partnerZero ? "PartnerZero" : "");
                         });

}  // namespace
