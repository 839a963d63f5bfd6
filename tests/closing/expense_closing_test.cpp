#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "closing/ExpenseClosing.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/JournalTotals.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"

using closing::ClosingOption;
using platform::db::Connection;

namespace {

const QString kDone = QStringLiteral(
    "Documentul de soldare a conturilor de cheltuieli si venituri si stabilire  a "
    "profitului/pierderii a fost generat (Lista inregistrari) !|64|Dureska");
const QString kNothing = QStringLiteral(
    "Nu exista conturi de cheltuieli sau venituri de soldat in perioada selectata !|64|Dureska");

// The example's turnovers in February 2026 (fiscal year 2026): 601 D1000; 602 D200 C50;
// 707 C2000 D100.
const QString kExample = QStringLiteral(
    "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT) VALUES "
    "(1, 1, '2026-02-10', '601', 1000, 0), (1, 2, '2026-02-10', '401', 0, 1000), "
    "(2, 1, '2026-02-11', '602', 200, 0), (2, 2, '2026-02-11', '602', 0, 50), "
    "(2, 3, '2026-02-11', '401', 0, 150), "
    "(3, 1, '2026-02-12', '4111', 1900, 0), (3, 2, '2026-02-12', '707', 100, 2000)");

// The closing notes' lines dated after `after`, of notes numbered after `afterNdi`, as
// "NRLINIE CONT D<debit>" or "... C<credit>" ("0": no amount).
QString noteLines(Connection& db, const QDate& after, long afterNdi = 0) {
    return db
        .scalar(QStringLiteral(
                    "SELECT ifnull(group_concat(t, ', '), '') FROM (SELECT NRLINIE || ' ' || CONT "
                    "|| ' ' || CASE WHEN DEBIT <> 0 THEN printf('D%g', DEBIT) WHEN CREDIT <> 0 "
                    "THEN printf('C%g', CREDIT) ELSE '0' END AS t FROM Vu_LINII "
                    "WHERE DOC = 'INCHIDERE' AND DATAINR > ? AND NDI > ? ORDER BY NDI, NRLINIE)"),
                {after, static_cast<long long>(afterNdi)})
        .toText();
}

// The expense and revenue accounts that do not net to 0 up to `day`.
QString openBalances(Connection& db, const QDate& day) {
    return db
        .scalar(QStringLiteral("SELECT ifnull(group_concat(CONT), '') FROM (SELECT CONT FROM "
                               "Vu_LINII WHERE (CONT LIKE '6%' OR CONT LIKE '7%') AND DATAINR < ? "
                               "GROUP BY CONT HAVING abs(total(DEBIT) - total(CREDIT)) > 1e-9)"),
                {day.addDays(1)})
        .toText();
}

// The closing of `day` through the window's "Ok" after note `afterNdi`: its lines and message,
// the expense and revenue accounts closed when it is done, the journal totals still agreeing.
void expectClosing(Connection& db, platform::ScriptedResponder& responder, const QDate& day,
                   ClosingOption option, long afterNdi, const char* lines, const QString& message) {
    closing::GenerareNotaInchidere(day, option);
    EXPECT_EQ(noteLines(db, QDate(2000, 1, 1), afterNdi), QString::fromLatin1(lines));
    EXPECT_EQ(testsupport::takeMessages(responder).join(QLatin1Char('\n')), message);
    if (message == kDone || message == kNothing) {
        EXPECT_EQ(openBalances(db, day), QString());
    }
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
}

}  // namespace

// The closing through the window's "Ok": the lines written and the message shown, and after a
// closing the totals of Vu_RULAJE still agree with the lines.
TEST(ExpenseClosing, ClosesThePeriodAfterThePreviousClosing) {
    const struct {
        const char* name;
        QString setUp;
        std::optional<QDate> earlier;  // a closing run before, with "Rulaje"
        QDate day;
        ClosingOption option;
        const char* lines;
        QString message;
    } cases[] = {
        {"Rulaje",
         kExample,
         {},
         QDate(2026, 3, 31),
         ClosingOption::Rulaje,
         "1 601 C1000, 2 602 C150, 3 121 D1150, 4 707 D1900, 5 121 C1900",
         kDone},
        {"Sold",
         kExample,
         {},
         QDate(2026, 3, 31),
         ClosingOption::Sold,
         "1 601 C1000, 2 602 C150, 4 707 D1900, 5 121 C750",
         kDone},
        {"after a closing of 31 March, 30 June covers April to June",
         "INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT, CREDIT) VALUES "
         "(1, '2026-03-31 23:00:00', '601', 500, 0), (2, '2026-04-01', '601', 70, 0), "
         "(3, '2026-06-30', '707', 0, 30), (4, '2026-07-01', '601', 9, 0)",
         QDate(2026, 3, 31), QDate(2026, 6, 30), ClosingOption::Sold,
         "1 601 C70, 3 707 D30, 4 121 D40", kDone},
        {"after a closing of 31 March, 31 March covers nothing", kExample, QDate(2026, 3, 31),
         QDate(2026, 3, 31), ClosingOption::Rulaje, "", kNothing},
        {"after a closing of 28 February, 15 March covers 1 to 15 March",
         "INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT, CREDIT) VALUES "
         "(1, '2026-02-28', '601', 500, 0), (2, '2026-03-01', '601', 5, 0), "
         "(3, '2026-03-16', '601', 7, 0)",
         QDate(2026, 2, 28), QDate(2026, 3, 15), ClosingOption::Sold, "1 601 C5, 3 121 D5", kDone},
        {"only revenues",
         "INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT, CREDIT) VALUES "
         "(1, '2026-02-12', '707', 100, 2000)",
         {},
         QDate(2026, 3, 31),
         ClosingOption::Rulaje,
         "2 707 D1900, 3 121 C1900",
         kDone},
        {"a line at 10:00 on the closing date counts",
         "INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT, CREDIT) VALUES "
         "(1, '2026-03-15 10:00:00', '601', 100, 0), (2, '2026-03-16', '601', 1, 0)",
         {},
         QDate(2026, 3, 15),
         ClosingOption::Sold,
         "1 601 C100, 3 121 D100",
         kDone},
        {"no line in the period", "", {}, QDate(2026, 3, 31), ClosingOption::Rulaje, "", kNothing},
        {"no profit and loss account",
         "UPDATE vu_PAR SET PROFIT = NULL; INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT, "
         "CREDIT) VALUES (1, '2026-02-12', '707', 0, 20)",
         {},
         QDate(2026, 3, 31),
         ClosingOption::Rulaje,
         "",
         "Contul de profit si pierdere nu a fost stabilit in configurarea societatii "
         "!|16|Validare"},
        {"a closed month",
         QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3); ") + kExample,
         {},
         QDate(2026, 3, 31),
         ClosingOption::Rulaje,
         "",
         "Inregistrarea este efectuata intr-o perioada care este inchisa|64|Dureska"},
        {"a date outside the fiscal year",
         kExample,
         {},
         QDate(2027, 1, 1),
         ClosingOption::Rulaje,
         "",
         "Data inchiderii trebuie sa fie in perioada exercitiului 01.01.2026 - 31.12.2026 "
         "!|16|Dureska"},
    };
    platform::ScriptedResponder responder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::LoggedInCompany login;
        Connection db(login.company.path());
        if (!c.setUp.isEmpty()) db.execute(c.setUp);
        QDate after(2000, 1, 1);
        if (c.earlier) {
            closing::writeClosingNote(*c.earlier, ClosingOption::Rulaje, QStringLiteral("admin"));
            after = *c.earlier;
        }
        closing::GenerareNotaInchidere(c.day, c.option);
        EXPECT_EQ(noteLines(db, after), QString::fromLatin1(c.lines));
        EXPECT_EQ(testsupport::takeMessages(responder).join(QLatin1Char('\n')), c.message);
        if (c.message == kDone) {
            EXPECT_EQ(openBalances(db, c.day), QString());
        }
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    }
}

// A closing takes every expense and revenue balance still open up to its date, earlier closings
// included: what was posted after a closing, dated on or before it, is closed by the next one,
// on the same day too; an account the earlier closing cleared gets no line, one that moved since
// and nets to 0 keeps its line of zeros. A date before the last closing is refused naming it.
// A closing typed by hand (a note moving the profit account with the expense and revenue lines
// it closes, with an expense booked in it or not) is a closing as the program's is; a note on
// the profit account alone is none.
TEST(ExpenseClosing, ClosesWhatEarlierClosingsLeft) {
    const struct {
        const char* name;
        std::optional<QDate> earlier;  // a closing of kExample run before, with "Rulaje"
        const char* after;             // lines posted after it
        QDate day;
        ClosingOption option;
        const char* lines;
        QString message;
    } cases[] = {
        {"a revaluation on the day of the year's closing, Rulaje", QDate(2026, 12, 31),
         "(10, 1, '2026-12-31', '665', 2320.5, 0), (10, 2, '2026-12-31', '5124', 0, 2320.5), "
         "(11, 1, '2026-12-31', '4111', 397.75, 0), (11, 2, '2026-12-31', '765', 0, 397.75)",
         QDate(2026, 12, 31), ClosingOption::Rulaje,
         "1 665 C2320.5, 2 121 D2320.5, 3 765 D397.75, 4 121 C397.75", kDone},
        {"a revaluation on the day of the year's closing, Sold", QDate(2026, 12, 31),
         "(10, 1, '2026-12-31', '665', 2320.5, 0), (10, 2, '2026-12-31', '5124', 0, 2320.5), "
         "(11, 1, '2026-12-31', '4111', 397.75, 0), (11, 2, '2026-12-31', '765', 0, 397.75)",
         QDate(2026, 12, 31), ClosingOption::Sold, "1 665 C2320.5, 3 765 D397.75, 4 121 D1922.75",
         kDone},
        {"an expense dated before the closing, posted after it", QDate(2026, 3, 31),
         "(12, 1, '2026-03-20', '601', 40, 0), (12, 2, '2026-03-20', '401', 0, 40)",
         QDate(2026, 6, 30), ClosingOption::Sold, "1 601 C40, 3 121 D40", kDone},
        {"an account that moved since and nets to 0", QDate(2026, 3, 31),
         "(12, 1, '2026-04-10', '601', 30, 0), (12, 2, '2026-04-11', '601', 0, 30)",
         QDate(2026, 4, 30), ClosingOption::Sold, "", kNothing},
        {"a date before the last closing", QDate(2026, 3, 31),
         "(12, 1, '2026-02-20', '601', 40, 0), (12, 2, '2026-02-20', '401', 0, 40)",
         QDate(2026, 2, 28), ClosingOption::Rulaje, "",
         "Conturile de cheltuieli si venituri sunt inchise la 31.03.2026 ! Alegeti aceasta data "
         "sau una ulterioara.|16|Dureska"},
        {"everything closed by hand",
         {},
         "(20, 1, '2026-03-31', '601', 0, 1000), (20, 2, '2026-03-31', '602', 0, 150), "
         "(20, 3, '2026-03-31', '707', 1900, 0), (20, 4, '2026-03-31', '121', 0, 750)",
         QDate(2026, 3, 31),
         ClosingOption::Sold,
         "",
         kNothing},
        {"everything closed by hand against 117",
         {},
         "(20, 1, '2026-03-31', '117', 1150, 0), (20, 2, '2026-03-31', '601', 0, 1000), "
         "(20, 3, '2026-03-31', '602', 0, 150), (20, 4, '2026-03-31', '707', 1900, 0), "
         "(20, 5, '2026-03-31', '117', 0, 1900)",
         QDate(2026, 3, 31),
         ClosingOption::Sold,
         "",
         kNothing},
        {"601 closed by hand",
         {},
         "(20, 1, '2026-03-31', '121', 1000, 0), (20, 2, '2026-03-31', '601', 0, 1000)",
         QDate(2026, 3, 31),
         ClosingOption::Sold,
         "1 602 C150, 3 707 D1900, 4 121 C1750",
         kDone},
        {"a date before a closing typed by hand",
         {},
         "(20, 1, '2026-06-30', '121', 1000, 0), (20, 2, '2026-06-30', '601', 0, 1000)",
         QDate(2026, 3, 31),
         ClosingOption::Sold,
         "",
         "Conturile de cheltuieli si venituri sunt inchise la 30.06.2026 ! Alegeti aceasta data "
         "sau una ulterioara.|16|Dureska"},
        {"628 booked and closed in one note",
         {},
         "(20, 1, '2026-03-31', '628', 100, 0), (20, 2, '2026-03-31', '401', 0, 100), "
         "(20, 3, '2026-03-31', '121', 100, 0), (20, 4, '2026-03-31', '628', 0, 100)",
         QDate(2026, 3, 31),
         ClosingOption::Sold,
         "1 601 C1000, 2 602 C150, 4 707 D1900, 5 121 C750",
         kDone},
        {"the profit account alone",
         {},
         "(20, 1, '2026-06-30', '121', 500, 0), (20, 2, '2026-06-30', '129', 0, 500)",
         QDate(2026, 3, 31),
         ClosingOption::Sold,
         "1 601 C1000, 2 602 C150, 4 707 D1900, 5 121 C750",
         kDone},
    };
    platform::ScriptedResponder responder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::LoggedInCompany login;
        Connection db(login.company.path());
        db.execute(kExample);
        const long first = c.earlier ? closing::writeClosingNote(*c.earlier, ClosingOption::Rulaje,
                                                                 QStringLiteral("admin"))
                                           .ndi
                                     : 0;
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, "
                                  "CREDIT) VALUES ") +
                   QLatin1String(c.after));
        expectClosing(db, responder, c.day, c.option, first, c.lines, c.message);
    }
}

// The date the window proposes: the end of the last month not closed, from today's month back,
// inside the fiscal year.
TEST(ExpenseClosing, ProposesTheEndOfTheLastMonthNotClosed) {
    const data::FinancialYear year2026{QDate(2026, 1, 1), QDate(2026, 12, 31)};
    const struct {
        const char* name;
        QDate today;
        data::FinancialYear year;
        std::vector<int> closedMonths;  // yyyymm
        QDate expected;
    } cases[] = {
        {"mid-December", QDate(2026, 12, 15), year2026, {}, QDate(2026, 12, 31)},
        {"today's month closed", QDate(2026, 12, 15), year2026, {202612}, QDate(2026, 11, 30)},
        {"the last three closed",
         QDate(2026, 12, 15),
         year2026,
         {202610, 202611, 202612},
         QDate(2026, 9, 30)},
        {"earlier months closed",
         QDate(2026, 3, 2),
         year2026,
         {202601, 202602},
         QDate(2026, 3, 31)},
        {"after the year", QDate(2027, 1, 15), year2026, {}, QDate(2026, 12, 31)},
        {"before the year",
         QDate(2026, 12, 15),
         {QDate(2027, 1, 1), QDate(2027, 12, 31)},
         {},
         QDate(2027, 1, 31)},
        {"every month up to today closed",
         QDate(2026, 2, 10),
         year2026,
         {202601, 202602},
         QDate(2026, 2, 28)},
        {"a year from July",
         QDate(2027, 2, 10),
         {QDate(2026, 7, 1), QDate(2027, 6, 30)},
         {},
         QDate(2027, 2, 28)},
        {"a year ending mid-month",
         QDate(2026, 12, 20),
         {QDate(2026, 1, 1), QDate(2026, 12, 15)},
         {},
         QDate(2026, 12, 15)},
        {"no year end",
         QDate(2026, 12, 15),
         {QDate(2026, 1, 1), std::nullopt},
         {},
         QDate(2026, 12, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(closing::proposedClosingDate(
                      c.today, c.year,
                      [&](const QDate& month) {
                          return std::find(c.closedMonths.begin(), c.closedMonths.end(),
                                           month.year() * 100 + month.month()) !=
                                 c.closedMonths.end();
                      }),
                  c.expected);
    }
}

// The write itself reads the month lock and the fiscal year in its transaction: a month locked
// after the window looked (here before the write is called) or a date outside the year is
// refused with its message and icon, and no line is written.
TEST(ExpenseClosing, TheWriteRefusesALockedMonthOrADateOutsideTheYear) {
    const struct {
        const char* name;
        const char* setUp;
        QDate day;
        const char* refuz;
        int butoane;
    } cases[] = {
        {"a month locked", "INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)",
         QDate(2026, 3, 31), "Inregistrarea este efectuata intr-o perioada care este inchisa", 64},
        {"a date outside the fiscal year", "", QDate(2027, 1, 1),
         "Data inchiderii trebuie sa fie in perioada exercitiului 01.01.2026 - 31.12.2026 !", 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::LoggedInCompany login;
        Connection db(login.company.path());
        db.execute(kExample);
        if (*c.setUp) db.execute(QString::fromLatin1(c.setUp));
        const closing::ClosingNote note =
            closing::writeClosingNote(c.day, ClosingOption::Rulaje, QStringLiteral("admin"));
        EXPECT_EQ(note.refuz, QString::fromLatin1(c.refuz));
        EXPECT_EQ(note.butoane, c.butoane);
        EXPECT_TRUE(note.lines.empty());
        EXPECT_EQ(noteLines(db, QDate(2000, 1, 1)), QString());
    }
}

// Every line of the note under the number after the largest, with the columns the closing sets
// and no other.
TEST(ExpenseClosing, WritesOneNoteWithItsColumns) {
    const testsupport::LoggedInCompany login(QStringLiteral("Ana"));
    Connection db(login.company.path());
    db.execute(kExample);
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, DATAINR, CONT) VALUES (41, '2025-12-31', "
                       "'5121')"));
    const closing::ClosingNote note =
        closing::writeClosingNote(QDate(2026, 3, 31), ClosingOption::Sold, QStringLiteral("Ana"));
    EXPECT_EQ(note.ndi, 42);
    EXPECT_EQ(note.lines.size(), 4u);
    EXPECT_EQ(
        db.scalar(QStringLiteral(
                      "SELECT group_concat(t, ' / ') FROM (SELECT DISTINCT quote(NDI) || ' ' "
                      "|| quote(JURNAL) || ' ' || quote(DATAINR) || ' ' || quote(DATASCAD) "
                      "|| ' ' || quote(UTILIZATOR) || ' ' || (TIMP IS NOT NULL) || ' ' || "
                      "quote(DEVDEBIT) || ' ' || quote(DEVCREDIT) || ' ' || quote(EXPL) || ' ' "
                      "|| quote(DOC) || ' ' || quote(MARCA) || ' ' || quote(COD) || ' ' || "
                      "quote(CURS) || ' ' || quote(TERT) || ' ' || quote(LITM) || ' ' || "
                      "quote(CODBUG) || ' ' || quote(CODOPER) || ' ' || quote(PROV) AS t "
                      "FROM Vu_LINII WHERE NDI = 42)"))
            .toText(),
        QStringLiteral("42 'OD' '2026-03-31' '2026-03-31' 'Ana' 1 0.0 0.0 'INCHIDERE' "
                       "'INCHIDERE' 'INCHIDERE' 'LEI' 0.0 NULL NULL NULL NULL NULL"));
}

// A note that does not balance to the cent (here a trigger alters a line as it is written) is
// refused with the balance check's message, and none of its lines remains.
TEST(ExpenseClosing, AnUnbalancedNoteIsNotWritten) {
    const testsupport::LoggedInCompany login;
    Connection db(login.company.path());
    db.execute(kExample);
    db.execute(QStringLiteral(
        "CREATE TRIGGER skew AFTER INSERT ON Vu_LINII WHEN NEW.DOC = 'INCHIDERE' AND "
        "NEW.NRLINIE = 1 BEGIN UPDATE Vu_LINII SET CREDIT = CREDIT + 0.01 "
        "WHERE rowid = NEW.rowid; END"));
    platform::ScriptedResponder responder;
    closing::GenerareNotaInchidere(QDate(2026, 3, 31), ClosingOption::Rulaje);
    EXPECT_EQ(
        testsupport::takeMessages(responder),
        QStringList{QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !|16|Validare")});
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DOC = 'INCHIDERE'")).toInt(),
        0);
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
}
