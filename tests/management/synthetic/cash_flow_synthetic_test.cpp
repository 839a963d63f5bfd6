#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "closing/ExpenseClosing.h"
#include "closing/YearReopening.h"
#include "company/SyntheticCompany.h"
#include "data/DataEnv.h"
#include "data/KeyAccounts.h"
#include "data/ParametriSocietate.h"
#include "management/ui/CashFlowRun.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/ReportTexts.h"

namespace {

const QDate kYearEnd(2026, 12, 31);
const QString kUser = QStringLiteral("admin");

// A printed amount ("-1.234,56", or the unmasked "1234,5") in bani.
qint64 baniFlux(const QString& printed) {
    QString number = printed;
    number.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    EXPECT_TRUE(ok) << printed.toStdString();
    return std::llround(value * 100);
}

// What the page of a run prints, in bani.
struct Page {
    qint64 opening = 0;
    qint64 receipts = 0;
    qint64 payments = 0;
    qint64 balance = 0;
    qint64 closing = 0;
    qint64 detailBalance = 0;  // the detail rows' balances added up
};

// A year of a bench company, January to 18 December 2026, with cash transfers, logged in as
// "admin".
class SyntheticCashFlow : public ::testing::Test {
protected:
    void SetUp() override {
        bench::makeCompany({.output = login.company.path(),
                            .templateFile = testsupport::templatePath(),
                            .lines = 3000,
                            .partners = 40,
                            .until = QDate(2026, 12, 18),
                            .seed = 3,
                            .cashTransfers = 20});
        db.open(login.company.path());
        data::InitParaSoc();
        env.setConnectionString(testsupport::connectionText(login.company.path()));
    }

    // The run's page; the page's balances add up and the closing one is the trial balance of the
    // bank and cash accounts at the period's end.
    Page page(const QDate& start, const QDate& end) {
        responder.clear();
        EXPECT_TRUE(management::ui::showCashFlow(env, start, end).has_value());
        const platform::report::Document* document = testsupport::lastPreview(responder);
        if (document == nullptr) {
            ADD_FAILURE() << "no page: "
                          << (responder.requests().empty() ? ""
                                                           : responder.last().text.toStdString());
            return {};
        }
        const auto one = [&](const char* control) {
            const QStringList shown = testsupport::controlTexts(*document, QLatin1String(control));
            EXPECT_EQ(shown.size(), 1) << control;
            return shown.isEmpty() ? 0 : baniFlux(shown.first());
        };
        Page p{one("lblSoldAnterior"), one("txtTotalIncasari"), one("txtTotalPlati"),
               one("txtTotalSold"),    one("lblSoldFinal"),     0};
        for (const QString& row : testsupport::controlTexts(*document, QStringLiteral("txtSold")))
            p.detailBalance += baniFlux(row);
        EXPECT_EQ(p.receipts - p.payments, p.balance);
        EXPECT_EQ(p.opening + p.balance, p.closing);
        EXPECT_EQ(p.closing, trialBalance(end));
        return p;
    }

    // The bank and cash accounts' balance over the lines up to `end`, in bani.
    qint64 trialBalance(const QDate& end) {
        return std::llround(
            db.scalar(QStringLiteral("SELECT total(DEBIT) - total(CREDIT) FROM Vu_LINII WHERE "
                                     "DATAINR < date(?, '+1 day') AND (substr(CONT, 1, 4) IN "
                                     "('5121', '5124', '5311', '5314'))"),
                      {end})
                .toDouble() *
            100);
    }

    testsupport::LoggedInCompany login{kUser};
    platform::db::Connection db;
    data::DataEnv env;
    platform::ScriptedResponder responder;
};

// The year, a part of it, then the new year after the year is closed and reopened, and a period
// across the reopening: each page adds up to the trial balance, the new year opening on the
// closed year's end.
TEST_F(SyntheticCashFlow, EveryPageAddsUpBeforeAndAfterTheReopening) {
    const Page year = page(QDate(2026, 1, 1), kYearEnd);
    EXPECT_NE(year.receipts, 0);
    EXPECT_NE(year.payments, 0);
    EXPECT_NE(year.closing, 0);
    page(QDate(2026, 3, 15), QDate(2026, 8, 10));

    const closing::ClosingNote note =
        closing::writeClosingNote(kYearEnd, closing::ClosingOption::Rulaje, kUser);
    ASSERT_EQ(note.refuz.toStdString(), "");
    closing::ReopeningRequest request;
    request.closingDate = kYearEnd;
    request.roots = data::RadaciniConturi::curente();
    ASSERT_TRUE(closing::SalvareInDiverse(request, {}))
        << (responder.requests().empty() ? "" : responder.last().text.toStdString());

    const Page next = page(QDate(2027, 1, 1), QDate(2027, 12, 31));
    EXPECT_EQ(next.opening, year.closing);
    EXPECT_EQ(next.balance, 0);
    const Page across = page(QDate(2026, 12, 1), QDate(2027, 1, 31));
    EXPECT_EQ(across.opening, 0);
    EXPECT_EQ(across.detailBalance, year.closing);
}

}  // namespace
