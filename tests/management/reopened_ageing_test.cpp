#include <gtest/gtest.h>

#include <QStringList>

#include "DashboardFixture.h"
#include "closing/YearReopening.h"
#include "management/Dashboard.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"

namespace {

const QDate kClosing(2026, 12, 31);

// The categories of a result and their ages, one "TIP: a|b|c|d|total" a line.
QStringList categoryRows(const management::DashboardResult& result) {
    QStringList rows;
    for (const QString& line : dashboardtest::resultText(result).split(QLatin1Char('\n')))
        if (!line.startsWith(QStringLiteral("  "))) rows << line;
    return rows;
}

// A year with a client's invoice of August, dividends declared to a partner in April and a loan
// drawn in June, all unpaid at its end, each over 90 days old on 31 December.
struct ClosedYear {
    ClosedYear() {
        db.open(login.company.path());
        db.execute(QStringLiteral(
            "UPDATE vu_PAR SET DATAIN = '2026-01-01', DATASN = '2026-12-31', "
            "DATAIN1 = '2027-01-01', DATASN1 = '2027-12-31', DATAIC = '2026-01-01', "
            "DATASC = '2026-12-31';"
            "INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'CLIENT'), (5, 'ASOCIAT');"
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, TERT, MARCA) "
            "VALUES (1, 1, '2026-04-30', '1171', 1000, 0, NULL, NULL), "
            "(1, 2, '2026-04-30', '457', 0, 1000, 5, 'D2026'), "
            "(2, 1, '2026-06-30', '5121', 5000, 0, NULL, NULL), "
            "(2, 2, '2026-06-30', '5191', 0, 5000, NULL, NULL), "
            "(3, 1, '2026-08-01', '4111', 300, 0, 1, 'F1'), "
            "(3, 2, '2026-08-01', '472', 0, 300, NULL, NULL)"));
    }

    management::DashboardResult dashboard(const QDate& date, const QString& debitori) {
        management::DashboardRoots roots = dashboardtest::standardRoots();
        roots.debitori = debitori;
        return management::pShowData(db, {date, std::nullopt, roots});
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
};

// Reopened in either mode, every category keeps its total. Open lines carried one by one keep
// their documents' age, the dividends too when their account is a partner account (the debtors'
// root 451 makes every 45x account one); balances carried per partner or per account are aged
// from the reopening day, and the result names each category that holds one.
TEST(ReopenedAgeing, CategoriesKeepTheirAgeOrAreNamed) {
    platform::ScriptedResponder responder;
    const QString partner = QStringLiteral("DEBITORI: 0.00|0.00|0.00|300.00|300.00");
    const QString dividends = QStringLiteral("DIVIDENTE: 0.00|0.00|0.00|1000.00|1000.00");
    const QString loan = QStringLiteral("CREDITE BANCARE: 0.00|0.00|0.00|5000.00|5000.00");
    const QString partnerNow = QStringLiteral("DEBITORI: 300.00|0.00|0.00|0.00|300.00");
    const QString dividendsNow = QStringLiteral("DIVIDENTE: 1000.00|0.00|0.00|0.00|1000.00");
    const QString loanNow = QStringLiteral("CREDITE BANCARE: 5000.00|0.00|0.00|0.00|5000.00");
    const QString bank = QStringLiteral("BANCA: 5000.00||||5000.00");
    const struct {
        bool oneByOne;
        const char* debitori;
        QStringList rows, named;
    } cases[] = {
        {true, "461", {partner, bank, dividendsNow, loanNow}, {"DIVIDENTE", "CREDITE BANCARE"}},
        {true, "451", {partner, bank, dividends, loanNow}, {"CREDITE BANCARE"}},
        {false,
         "461",
         {partnerNow, bank, dividendsNow, loanNow},
         {"DEBITORI", "DIVIDENTE", "CREDITE BANCARE"}},
        {false,
         "451",
         {partnerNow, bank, dividendsNow, loanNow},
         {"DEBITORI", "DIVIDENTE", "CREDITE BANCARE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.debitori) + (c.oneByOne ? " one by one" : " balances"));
        ClosedYear year;
        const QString debitori = QString::fromLatin1(c.debitori);
        const management::DashboardResult closed = year.dashboard(kClosing, debitori);
        ASSERT_EQ(categoryRows(closed), (QStringList{partner, bank, dividends, loan}));
        EXPECT_FALSE(closed.agedFromReopening.day.isValid());

        closing::ReopeningRequest request;
        request.closingDate = kClosing;
        request.componentaSold = c.oneByOne;
        request.roots.clienti = QStringLiteral("4111");
        request.roots.furnizori = QStringLiteral("401");
        request.roots.debitori = debitori;
        request.roots.creditori = QStringLiteral("462");
        ASSERT_TRUE(closing::SalvareInDiverse(request, {}))
            << (responder.requests().empty() ? "" : responder.last().text.toStdString());

        const management::DashboardResult reopened = year.dashboard(kClosing.addDays(1), debitori);
        EXPECT_EQ(categoryRows(reopened), c.rows);
        EXPECT_EQ(reopened.agedFromReopening.day, kClosing.addDays(1));
        EXPECT_EQ(reopened.agedFromReopening.categories, c.named);
    }
}

}  // namespace
