#include <gtest/gtest.h>

#include <optional>

#include "data/RateDistance.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"

namespace {

// EUR stored at 4,97 on 10.03.2026 and at 5,10 on 20.03.2026, a 0 on 15.03.2026 that counts
// as none; USD has no rate.
class RateDistance : public ::testing::Test {
protected:
    RateDistance() {
        db.execute(QStringLiteral(
            "INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2026-03-10', 4.97), "
            "('EUR', '2026-03-15', 0), ('EUR', '2026-03-20', 5.1)"));
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
};

// More than a tenth away from the stored rate, either side; exactly a tenth is taken.
TEST(RateDistanceRule, MoreThanATenthAwayIsFar) {
    const struct {
        double typed;
        double stored;
        bool far;
    } cases[] = {
        {4970, 4.97, true},        {497, 4.97, true},    {0.497, 4.97, true},
        {4.97, 4.97, false},       {5.467, 4.97, false}, {4.473, 4.97, false},
        {5.4671, 4.97, true},      {4.4729, 4.97, true}, {0.0125, 0.012345, false},
        {0.12345, 0.012345, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::cursDepartat(c.typed, c.stored), c.far) << c.typed << " " << c.stored;
}

// The day's rate, else the last one stored before it; rates after the day and rates not above
// 0 do not count.
TEST_F(RateDistance, TheStoredRateOfTheDayOrTheLastBefore) {
    const struct {
        const char* currency;
        QDate day;
        std::optional<double> rate;
        QDate of;
    } cases[] = {
        {"EUR", QDate(2026, 3, 10), 4.97, QDate(2026, 3, 10)},
        {"EUR", QDate(2026, 3, 16), 4.97, QDate(2026, 3, 10)},
        {"eur", QDate(2026, 3, 25), 5.1, QDate(2026, 3, 20)},
        {"EUR", QDate(2026, 3, 9), std::nullopt, QDate()},
        {"USD", QDate(2026, 3, 10), std::nullopt, QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + c.day.toString(Qt::ISODate).toStdString());
        const std::optional<data::CursMemorat> stored =
            data::cursMemorat(db, QString::fromLatin1(c.currency), c.day);
        ASSERT_EQ(stored.has_value(), c.rate.has_value());
        if (!stored) continue;
        EXPECT_DOUBLE_EQ(stored->curs, *c.rate);
        EXPECT_EQ(stored->data, c.of);
    }
}

// "4970" typed for 4,97 is asked about, naming both rates and the day of the stored one; "Da"
// lets the document post, "Nu" (the default) does not. No question for a rate close enough, for
// a rate the header checks refuse or an opening balance's 0, nor without a stored rate.
TEST_F(RateDistance, AFarRateIsAsked) {
    const QDate day(2026, 3, 16);
    EXPECT_EQ(data::intrebareCurs(db, QStringLiteral("EUR"), day, QStringLiteral("4970")),
              QStringLiteral("Cursul introdus, 4970, difera cu mai mult de 10 % de cursul EUR din "
                             "tabela Valute la data de 10.03.2026, 4,97 !\nDoriti sa continuati "
                             "cu cursul 4970 ?"));
    EXPECT_FALSE(data::confirmaCursul(db, QStringLiteral("EUR"), day, QStringLiteral("4970")));
    EXPECT_EQ(responder.last().buttons,
              platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2);
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(data::confirmaCursul(db, QStringLiteral("EUR"), day, QStringLiteral("4970")));
    EXPECT_EQ(responder.requests().size(), 2u);
    responder.clear();

    const struct {
        const char* currency;
        const char* rate;
    } unasked[] = {{"EUR", "4,99"},  {"EUR", "4.970"}, {"EUR", "0"},
                   {"EUR", "-4970"}, {"EUR", "abc"},   {"USD", "4970"}};
    for (const auto& c : unasked) {
        EXPECT_TRUE(data::confirmaCursul(db, QString::fromLatin1(c.currency), day,
                                         QString::fromLatin1(c.rate)))
            << c.currency << " " << c.rate;
    }
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
}

}  // namespace
