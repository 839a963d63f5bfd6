#include <gtest/gtest.h>

#include "closing/ReopeningChecks.h"
#include "data/SessionRegistry.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "support/LoggedInCompany.h"

using closing::MarkedLines;

namespace {

// The template company's year ends on 31.12.2026; its classes are 6 and 7.
const QDate kClosing(2026, 12, 31);
const closing::ResultClasses kClasses{6, 7};

const QString kSoldChelVen = QStringLiteral(
    "Soldul conturilor de cheltuieli si venituri nu este 0 ! Validarea nu se poate efectua !");
const QString kFaraInregistrari =
    QStringLiteral("Nu exista inregistrari! Redeschiderea nu se poate efectua !");
const QString kDezechilibru =
    QStringLiteral("Total Debit <> Total Credit! Redeschiderea nu se poate efectua !");
// What the refusals of the balances say to do.
const QString kInchideti = QStringLiteral(
    "Inchideti-le cu \"Inchidere cheltuieli/venituri\" la 31.12.2026, apoi reluati redeschiderea.");
const QString kCorectati =
    QStringLiteral("Corectati inregistrarile dezechilibrate, apoi reluati redeschiderea.");

struct ReopeningLine {
    const char* cont;
    const char* date;
    double debit;
    double credit;
    const char* litm = nullptr;
};

class ReopeningChecks : public ::testing::Test {
protected:
    void add(std::initializer_list<ReopeningLine> lines) {
        for (const ReopeningLine& l : lines)
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT, "
                                      "LITM) VALUES (1, ?, ?, ?, ?, ?)"),
                       {QString::fromLatin1(l.cont), QString::fromLatin1(l.date), l.debit, l.credit,
                        l.litm ? platform::Variant(QString::fromLatin1(l.litm))
                               : platform::Variant::null()});
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db{login.company.path()};
};

}  // namespace

// The settled lines up to the closing date, a time of day on it included, balance within 0.50
// lei either way; a line settled after it, or still open, plays no part.
TEST_F(ReopeningChecks, SettledLinesBalanceWithinHalfALeu) {
    const struct {
        double amount;
        MarkedLines expected;
    } cases[] = {
        {0.40, MarkedLines::Balanced},    {-0.40, MarkedLines::Balanced},
        {0.50, MarkedLines::Balanced},    {0.60, MarkedLines::Unbalanced},
        {-0.60, MarkedLines::Unbalanced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        add({{"4111", "2026-03-01", 100 + c.amount, 0, "A"},
             {"5121", "2026-12-31 10:00:00", 0, 100, "A"},
             {"4111", "2026-05-01", 7, 0, " "},
             {"4111", "2026-06-01", 9, 0},
             {"4111", "2027-01-01", 5, 0, "A"}});
        EXPECT_EQ(closing::marcateRedeschidere(db, kClosing), c.expected);
    }
}

// With no settled line up to the closing date the caller asks its question.
TEST_F(ReopeningChecks, NoSettledLineUpToTheClosingDate) {
    add({{"4111", "2026-03-01", 100, 0, ""}, {"4111", "2027-01-01", 100, 0, "A"}});
    EXPECT_EQ(closing::marcateRedeschidere(db, kClosing), MarkedLines::NoneMarked);
}

// Each expense or revenue account rounds to 2 decimals, the rest of the journal to 1, halves to
// the even digit; lines after the closing date play no part, a time of day on it counts. (The
// refusal's first line; what it names follows below it.)
TEST_F(ReopeningChecks, BalancesRoundEachToItsTolerance) {
    const struct {
        const char* name;
        std::vector<ReopeningLine> lines;
        QString expected;
    } cases[] = {
        {"expense 0.004", {{"601", "2026-02-01", 0.004, 0}, {"411", "2026-02-01", 1, 1}}, {}},
        {"expense 0.006",
         {{"601", "2026-02-01", 0.006, 0}, {"411", "2026-02-01", 1, 1}},
         kSoldChelVen},
        {"revenue -0.005 rounds to even 0.00",
         {{"707", "2026-02-01", 0, 0.005}, {"411", "2026-02-01", 1, 1}},
         {}},
        {"revenue -0.015 rounds to even -0.02",
         {{"707", "2026-02-01", 0, 0.015}, {"411", "2026-02-01", 1, 1}},
         kSoldChelVen},
        {"expense at 10:00 on the closing date",
         {{"601", "2026-12-31 10:00:00", 5, 0}, {"411", "2026-02-01", 1, 1}},
         kSoldChelVen},
        {"expense after the closing date",
         {{"601", "2027-01-01", 5, 0}, {"411", "2026-02-01", 1, 1}},
         {}},
        {"journal 0.04", {{"411", "2026-02-01", 100.04, 0}, {"5121", "2026-02-01", 0, 100}}, {}},
        {"journal 0.06",
         {{"411", "2026-02-01", 100.06, 0}, {"5121", "2026-02-01", 0, 100}},
         kDezechilibru},
        {"journal -0.05 rounds to even 0.0",
         {{"411", "2026-02-01", 99.95, 0}, {"5121", "2026-02-01", 0, 100}},
         {}},
        {"journal 0.15 rounds to even 0.2",
         {{"411", "2026-02-01", 100.15, 0}, {"5121", "2026-02-01", 0, 100}},
         kDezechilibru},
        {"off-balance against class 9: neither counts",
         {{"8035", "2026-02-01", 1000, 0},
          {"901", "2026-02-01", 0, 1000},
          {"411", "2026-02-01", 1, 1}},
         {}},
        {"balance sheet against class 9",
         {{"901", "2026-02-01", 30, 0}, {"5121", "2026-02-01", 0, 30}},
         kDezechilibru},
        {"journal off by a line after the closing date",
         {{"411", "2026-02-01", 100, 0},
          {"5121", "2026-02-01", 0, 100},
          {"411", "2027-01-01", 9, 0}},
         {}},
        {"expense refused before the journal",
         {{"601", "2026-02-01", 1, 0}, {"411", "2026-02-01", 9, 0}},
         kSoldChelVen},
        {"only expense and revenue lines",
         {{"601", "2026-02-01", 10, 10}, {"707", "2026-02-01", 5, 5}},
         kFaraInregistrari},
        {"no line up to the closing date", {{"411", "2027-01-01", 10, 10}}, kFaraInregistrari},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        for (const ReopeningLine& l : c.lines) add({l});
        EXPECT_EQ(closing::refuzSolduri(db, kClosing, kClasses).section(QLatin1Char('\n'), 0, 0),
                  c.expected);
    }
}

// The refusals of the balances name every expense and revenue account left open with its
// balance (the first twenty, then how many more) and the notes that do not balance, each with
// what to do.
TEST_F(ReopeningChecks, RefusalsNameWhatStopsThem) {
    add({{"411", "2026-02-01", 100, 0}, {"5121", "2026-02-01", 0, 100}});
    add({{"665", "2026-12-31", 23201.22, 0},
         {"5124", "2026-12-31", 0, 23201.22},
         {"4111", "2026-12-31", 3977.51, 0},
         {"765", "2026-12-31", 0, 3977.51},
         {"601", "2026-11-30", 0.004, 0}});
    EXPECT_EQ(closing::refuzSolduri(db, kClosing, kClasses),
              kSoldChelVen +
                  QStringLiteral("\nSolduri la 31.12.2026 (Debit - Credit):\n665 23.201,22\n"
                                 "765 -3.977,51\n") +
                  kInchideti);

    db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
    for (int i = 0; i < 22; ++i)
        add({{QStringLiteral("6%1").arg(10 + i).toLatin1().constData(), "2026-05-01", 1, 0}});
    EXPECT_EQ(closing::refuzSolduri(db, kClosing, kClasses).section(QLatin1Char('\n'), 21),
              QStringLiteral("629 1,00\n... si alte 2 conturi\n") + kInchideti);

    db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT) VALUES "
        "(7, '4111', '2026-03-01', 100, 0), (7, '707', '2026-03-01', 0, 100), "
        "(8, '707', '2026-12-31', 100, 0), (8, '121', '2026-12-31', 0, 100), "
        "(9, '5311', '2026-04-02 10:00:00', 50.25, 0), (9, '1012', '2026-04-02', 0, 50), "
        "(10, '401', '2026-06-01', 0, 0.5), (11, '401', '2027-01-03', 5, 0)"));
    EXPECT_EQ(closing::refuzSolduri(db, kClosing, kClasses),
              kDezechilibru +
                  QStringLiteral("\nDiferenta (Debit - Credit): -0,25.\n"
                                 "Note dezechilibrate (Debit - Credit):\n"
                                 "Nota 9 din 02.04.2026: 0,25\nNota 10 din 01.06.2026: -0,50\n") +
                  kCorectati);
}

// Read again under the write, the checks refuse what changed since they were first passed: the
// financial year moved on, settled lines unbalanced (only when they are carried), a balance; no
// settled line passes without the question.
TEST_F(ReopeningChecks, ReadAgainBeforeTheWrite) {
    const auto refusal = [this](bool componentaSold) {
        closing::ReopeningRequest request;
        request.closingDate = kClosing;
        request.componentaSold = componentaSold;
        const std::optional<closing::ReopeningMessage> m =
            closing::refuzLaScriere(db, request, kClasses);
        return m ? m->text + QLatin1Char('|') + QString::number(m->buttons) + QLatin1Char('|') +
                       m->title
                 : QString();
    };
    add({{"411", "2026-02-01", 100, 0}, {"5121", "2026-02-01", 0, 100}});
    EXPECT_EQ(refusal(true), QString());

    add({{"4111", "2026-03-01", 1, 0, "A"}});
    EXPECT_EQ(refusal(false), kDezechilibru +
                                  QStringLiteral("\nDiferenta (Debit - Credit): 1,00.\n"
                                                 "Note dezechilibrate (Debit - Credit):\n"
                                                 "Nota 1 din 01.02.2026: 1,00\n") +
                                  kCorectati + QStringLiteral("|16|"));
    add({{"5121", "2026-03-01", 0, 1}});
    EXPECT_EQ(refusal(false), QString());
    EXPECT_EQ(refusal(true),
              QStringLiteral("Inregistrarile marcate sunt dezechilibrate. Redeschiderea cu "
                             "componenta soldului nu se poate efectua\nInregistrari marcate pana "
                             "la 31.12.2026: Total Debit 1,00, Total Credit 0,00.\nVerificati "
                             "marcarea sau debifati \"Preluare componenta solduri\", apoi reluati "
                             "redeschiderea.|0|"));

    add({{"601", "2026-04-01", 3, 0}, {"5121", "2026-04-01", 0, 3}});
    EXPECT_EQ(refusal(false), kSoldChelVen +
                                  QStringLiteral("\nSolduri la 31.12.2026 (Debit - Credit):\n"
                                                 "601 3,00\n") +
                                  kInchideti + QStringLiteral("|16|"));

    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = '2027-01-01', DATASN = '2027-12-31'"));
    EXPECT_EQ(refusal(false), QStringLiteral("Data inchiderii trebuie sa fie in perioada "
                                             "exercitiului 01.01.2027 - 31.12.2027 !|16|"));
}

// Read again under the write, the checks see another program that opened the file since they
// were first passed: the reopening is refused naming it, before any other check; this program's
// own session does not count.
TEST_F(ReopeningChecks, AnotherProgramOpenedMeanwhileStopsTheWrite) {
    add({{"411", "2026-02-01", 100, 0}, {"5121", "2026-02-01", 0, 100}});
    closing::ReopeningRequest request;
    request.closingDate = kClosing;
    data::registerThisSession(login.company.path(), QStringLiteral("admin"));
    EXPECT_EQ(closing::refuzLaScriere(db, request, kClasses), std::nullopt);
    {
        const testsupport::OtherSession other(login.company.path(), QStringLiteral("CONTABIL2"),
                                              QStringLiteral("maria"));
        add({{"601", "2026-04-01", 3, 0}, {"5121", "2026-04-01", 0, 3}});
        const std::optional<closing::ReopeningMessage> m =
            closing::refuzLaScriere(db, request, kClasses);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->text,
                  QStringLiteral("Baza de date este deschisa si de alti utilizatori: "
                                 "CONTABIL2 (maria). Redeschiderea nu se poate efectua !"));
        EXPECT_EQ(m->buttons, platform::kMsgCritical);
    }
    // Once it has ended, the next check speaks.
    EXPECT_EQ(closing::refuzLaScriere(db, request, kClasses)->text,
              closing::refuzSolduri(db, kClosing, kClasses));
    data::unregisterThisSession();
}
