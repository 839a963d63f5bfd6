/*
 * Checks the rules that decide whether a date may be posted to, a year may be closed on a date, or
 * voucher lines are still pending. Each test changes the parameter or lock tables of a temporary
 * company through a separate connection, calls the check, and then compares its result and the
 * dialog caught by the scripted responder. The checks report a refusal through a dialog and a
 * false result, while the fiscal year getters raise an error and leave the dialog to their caller.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <functional>
#include <memory>

#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/SqlFunctions.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"

using namespace data;
using platform::DialogRequest;
using platform::Variant;

namespace {

// The template's company: year 2026, next year from 01.01.2027.
class PostingChecks : public ::testing::Test {
protected:
    // The closed-months copy is a global, so one left loaded would be carried into the next test.
    void TearDown() override { RsInchideri.reset(); }

    void execute(const QString& sql, const platform::db::Params& params = {}) {
        platform::db::Connection db(company.path());
        db.execute(sql, params);
    }

    // The one message shown since the last call, or an empty request when none or several.
    DialogRequest shown() {
        // Clearing the responder ties each message to the check just made. Several messages fail
        // the test here, so a caller that gets an empty text from a passing run knows that nothing
        // was shown.
        DialogRequest request;
        if (responder.requests().size() == 1) request = responder.last();
        EXPECT_LE(responder.requests().size(), 1u);
        responder.clear();
        return request;
    }

    // Must stay declared before the reference below, which binds to its company; members are
    // initialized in the order of declaration.
    testsupport::LoggedInCompany login;
    testsupport::TempCompany& company = login.company;
    platform::ScriptedResponder responder;
};

// The dates are those that EntryDateChecksInOrder stores in DATAIC and DATASC; change them
// together.
const QString kWindow = QStringLiteral(
    "Data inregistrarii trebuie sa fie in perioada de culegere 01.02.2026 - 31.03.2027 !");

}  // namespace

// The check reads VU_INCHIDERI itself: it needs no closed-months copy, and leaves one that
// is loaded as it was.
TEST_F(PostingChecks, ClosedMonths) {
    execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2010, 3)"));
    // Year and month must both match: April 2010 shares only the year with the locked month, March
    // 2011 only the month.
    const std::pair<QDate, bool> cases[] = {
        {QDate(2010, 3, 1), true},   {QDate(2010, 3, 31), true},  {QDate(2010, 4, 1), false},
        {QDate(2011, 3, 15), false}, {QDate(2012, 3, 15), false}, {QDate(2010, 2, 28), false},
    };
    for (const auto& [date, closed] : cases)
        EXPECT_EQ(EsteLunaInchisa(date), closed) << date.toString(Qt::ISODate).toStdString();

    // The second pass repeats the same dates with a copy loaded, to show that its presence changes
    // neither the answers nor its own row count.
    RsInchideri = getDisconectedRecordset(QStringLiteral("select * from VU_INCHIDERI"));
    for (const auto& [date, closed] : cases) {
        EXPECT_EQ(EsteLunaInchisa(date), closed) << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(RsInchideri->recordCount(), 1) << "the copy is left as it was";
    }
}

// Another program instance (a connection of its own) closes a month, and opens it again,
// between two checks: each check sees the file as it is, whatever the copy loaded at login.
TEST_F(PostingChecks, ClosedMonthsOfAnotherInstanceCountAtOnce) {
    // Loaded while the table has no rows, hence the count of 0 expected further down, after the
    // other connection has added one.
    RsInchideri = getDisconectedRecordset(QStringLiteral("select * from VU_INCHIDERI"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(company.path()).constData(), &other,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // Closes the handle on every way out, including the early return of a failing ASSERT.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closeOther(other, &sqlite3_close);
    // SQLite keeps registered functions per connection, so this raw handle needs its own
    // registration before it writes to the company file.
    ASSERT_EQ(platform::registerSqlFunctions(other), SQLITE_OK);
    const QDate day(2026, 3, 15);

    EXPECT_FALSE(EsteLunaInchisa(day));
    // Outside a transaction SQLite commits each statement by itself, so the row is there for other
    // connections as soon as the call returns.
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_TRUE(EsteLunaInchisa(day));
    EXPECT_FALSE(EsteLunaInchisa(QDate(2026, 4, 1)));
    EXPECT_EQ(RsInchideri->recordCount(), 0) << "the copy changes at the next load only";

    ASSERT_EQ(sqlite3_exec(other, "DELETE FROM VU_INCHIDERI WHERE AN = 2026 AND ID_LUNA = 3",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_FALSE(EsteLunaInchisa(day));
}

TEST_F(PostingChecks, EntryDateChecksInOrder) {
    // Both ends of the entry window are inclusive: 1 February 2026 and 31 March 2027 pass, while
    // 31 January and 1 April are refused.
    execute(QStringLiteral("UPDATE vu_PAR SET DATAIC = '2026-02-01', DATASC = '2027-03-31'"));
    const QString current = QStringLiteral(
        "Nu sunt permise inregistrari in data de inceput a exercitiului curent : 01.01.2026 !");
    struct Case {
        QDate date;
        QString message;  // empty: accepted
    };
    // The order of the checks shows in the message: 1 January 2026 also lies before the window,
    // yet it gets the first-day text and not the window text.
    const Case cases[] = {
        // the first day of the next year is refused although it lies in the entry window
        {QDate(2027, 1, 1), QStringLiteral("Nu sunt permise inregistrari in data de inceput a "
                                           "exercitiului urmator : 01.01.2027 !")},
        {QDate(2026, 1, 1), current},
        {QDate(2026, 2, 1), QString()},
        {QDate(2027, 3, 31), QString()},
        {QDate(2026, 7, 15), QString()},
        {QDate(2026, 1, 31), kWindow},
        {QDate(2027, 4, 1), kWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(EsteDataInregistrareValida(c.date), c.message.isEmpty());
        const DialogRequest request = shown();
        EXPECT_EQ(request.text, c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(request.kind, DialogRequest::Kind::ProgramMessage);
            EXPECT_EQ(request.icon, QStringLiteral("critical"));
        }
    }

    // The time of day goes before any comparison, and from the caller's variable too.
    QDateTime firstDay(QDate(2026, 1, 1), QTime(10, 30));
    // Compared with its time, 10:30 on 1 January would not equal the stored first day and would
    // get the window message instead.
    EXPECT_FALSE(EsteDataInregistrareValida(firstDay));
    EXPECT_EQ(shown().text, current);
    QDateTime lastDay(QDate(2027, 3, 31), QTime(23, 59));
    // With its time kept, 23:59 would lie after the window's last day at midnight. The variable is
    // passed by reference, so the caller gets it back set to 00:00.
    EXPECT_TRUE(EsteDataInregistrareValida(lastDay));
    EXPECT_EQ(lastDay, QDateTime(QDate(2027, 3, 31), QTime(0, 0)));
}

TEST_F(PostingChecks, EntryDateWithUnsetParameters) {
    struct Case {
        QString setup;
        QDate date;
        // A missing window bound is a refusal with a program message; a raised error, as for a
        // missing DATAIN1, ends in a standard message box with a title.
        DialogRequest::Kind kind;
        QString title;  // of a system message box
        // Empty means the text is not compared; the case without any parameter row checks only the
        // kind, icon and title.
        QString text;
    };
    // An empty string in DATASC counts as missing, just as NULL does. For DATAIN1 the box joins
    // the error's number and description with " - ", the same two values the getter test below
    // expects.
    const Case cases[] = {
        {QStringLiteral("UPDATE vu_PAR SET DATAIC = NULL"), QDate(2026, 6, 1),
         DialogRequest::Kind::ProgramMessage, QString(),
         QStringLiteral(
             "Data inceput culegere nu este salvata ! Validarea datei de inregistrare nu "
             "se poate efectua !")},
        // the first-day checks come before the entry window
        {QStringLiteral("UPDATE vu_PAR SET DATAIC = NULL"), QDate(2026, 1, 1),
         DialogRequest::Kind::ProgramMessage, QString(),
         QStringLiteral("Nu sunt permise inregistrari in data de inceput a exercitiului curent : "
                        "01.01.2026 !")},
        {QStringLiteral("UPDATE vu_PAR SET DATASC = ''"), QDate(2026, 6, 1),
         DialogRequest::Kind::ProgramMessage, QString(),
         QStringLiteral(
             "Data sfarsit culegere nu este salvata ! Validarea datei de inregistrare nu "
             "se poate efectua !")},
        {QStringLiteral("UPDATE vu_PAR SET DATAIN1 = NULL"), QDate(2026, 6, 1),
         DialogRequest::Kind::StandardMessage, QStringLiteral("Este DataInregistrare Valida"),
         QStringLiteral(
             "-2147220500 - Nu exista data inceput exercitiu N+1 !  Salvarea nu se poate "
             "efectua !")},
        {QStringLiteral("DELETE FROM vu_PAR"), QDate(2026, 6, 1),
         DialogRequest::Kind::StandardMessage, QStringLiteral("Este DataInregistrare Valida"),
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup.toStdString());
        // Each case damages the parameters in its own way, so each starts from a new company; the
        // checks find it through StrConexiune, which must be set before they run.
        testsupport::TempCompany fresh;
        StrConexiune =
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + fresh.path();
        platform::db::Connection(fresh.path()).execute(c.setup);

        EXPECT_FALSE(EsteDataInregistrareValida(c.date));
        const DialogRequest request = shown();
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.icon, QStringLiteral("critical"));
        if (c.kind == DialogRequest::Kind::StandardMessage) {
            EXPECT_EQ(request.title, c.title);
        }
        if (!c.text.isEmpty()) {
            EXPECT_EQ(request.text, c.text);
        }
    }
}

// The year's first and last day are both accepted here, unlike in the entry date check, which
// refuses 1 January 2026.
TEST_F(PostingChecks, ClosingDateInTheFinancialYear) {
    const QString outside = QStringLiteral(
        "Data inchiderii trebuie sa fie in perioada exercitiului 01.01.2026 - 31.12.2026 !");
    const std::pair<QDate, QString> cases[] = {
        {QDate(2026, 1, 1), QString()},
        {QDate(2026, 12, 31), QString()},
        {QDate(2027, 1, 1), outside},
        {QDate(2025, 12, 31), outside},
    };
    for (const auto& [date, message] : cases) {
        EXPECT_EQ(EsteDataValida(date), message.isEmpty());
        EXPECT_EQ(shown().text, message);
    }
    // A missing end of year refuses even a date well inside the year, with a message of its own.
    execute(QStringLiteral("UPDATE vu_PAR SET DATASN = NULL"));
    EXPECT_FALSE(EsteDataValida(QDate(2026, 6, 1)));
    EXPECT_EQ(
        shown().text,
        QStringLiteral("Data sfarsit exercitiu nu este salvata ! Validarea nu se poate efectua !"));
}

TEST_F(PostingChecks, FiscalYearGettersRaiseForAMissingDate) {
    struct Getter {
        const char* column;
        std::function<QDate()> read;
        QDate stored;
        QString message;
    };
    // Each column is set to NULL in turn and not restored, so the later rows also show that a
    // getter depends on its own column alone: DATAIN1 is still read after DATAIN is gone.
    const Getter getters[] = {
        {"DATAIN", GetDataInceputExercitiu, QDate(2026, 1, 1),
         QStringLiteral("Nu exista data inceput exercitiu !")},
        {"DATAIN1", GetDataInceputExercitiuUrmator, QDate(2027, 1, 1),
         QStringLiteral("Nu exista data inceput exercitiu N+1 !  Salvarea nu se poate efectua !")},
        {"DATASN", GetDataSfarsitExercitiu, QDate(2026, 12, 31),
         QStringLiteral("Nu exista data sfarsit exercitiu !")},
    };
    for (const Getter& g : getters) {
        SCOPED_TRACE(g.column);
        EXPECT_EQ(g.read(), g.stored);
        execute(QStringLiteral("UPDATE vu_PAR SET %1 = NULL").arg(QLatin1String(g.column)));
        try {
            g.read();
            // Reached only if the getter returned normally; without this line a getter that raises
            // nothing would pass unnoticed.
            ADD_FAILURE() << "no error raised";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), -2147220500L);
            EXPECT_EQ(e.description(), g.message);
        }
    }
    // The getters show nothing themselves, so code that calls them must catch the error and report
    // it.
    EXPECT_TRUE(responder.requests().empty());
}

// A single row is enough to turn the answer to false, whatever its user name, and even with no
// CODOPER.
TEST_F(PostingChecks, PendingVoucherLinesOfAnyUser) {
    EXPECT_TRUE(NuExistaDiverse());
    execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, CODOPER, UserName) VALUES (1, NULL, 'alt')"));
    EXPECT_FALSE(NuExistaDiverse());
}
