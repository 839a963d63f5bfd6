/*
 * Checks the one-time conversion of a company's amounts and exchange rates from old lei to new
 * lei, where 10000 old lei become 1. Each test builds a company file with known rows, queues the
 * answers to the dialogs, calls Denominare with the date it should take as today, and then
 * compares the dialogs shown and the stored rows. The row coded ROL in vu_VAL marks a converted
 * file, so the tests either look for it or plant it. Answers have to be queued before the call,
 * because the dialogs are answered while it runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <functional>

#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/FileMaintenance.h"
#include "platform/db/Recordset.h"
#include "shell/Denominare.h"
#include "support/LoggedInCompany.h"

using platform::DialogRequest;
using platform::ScriptedResponder;
using platform::Variant;
using platform::db::Connection;

namespace {

// Later than 1 July 2005, so the warning about converting too early does not come up; the cases
// that want it pass their own date.
const QDate kToday(2024, 3, 5);
const QString kAsk = QStringLiteral(
    " Inregistrarile cu data inregistrarii pana la 30.06.2005 vor fi convertite ireversibil in "
    "LEI NOI.");
const QString kEarly =
    QStringLiteral(" Convertirea bazei de date trebuie facuta incepand cu 01.07.2005");
const QString kBackedUp = QStringLiteral("Salvare cu succes a bazei de date Tavelo01.mdb");
const QString kDone = QStringLiteral("Baza de date a fost convertita in LEI NOI");
const QString kAlreadyDone = QStringLiteral(" Convertirea bazei de date a fost deja facuta.");
// Written the way shown() prints a system message box, by title only, so the wording of the box
// itself is not checked.
const QString kBackupFailed = QStringLiteral("[Salvare]");

// A logged-in company in old lei: lines on both sides of 1 July 2005, rates before and after it
// (those from 1 July 2005 on entered in new lei), and a rate without a date.
class OldLeiCompany {
public:
    // The company name is global state: it is set here and cleared by the destructor, so two
    // objects of this class must not overlap in time. The member logged is already built when this
    // body runs, which is why execute can use its path.
    OldLeiCompany() {
        data::DenumireSocietate = QStringLiteral("ALFA SRL");
        // The values ending in .5 lie halfway between two whole lei and show how halves are
        // rounded: 10000.5 and 10001.5 become 10000 and 10002, where rounding halves up would give
        // 10001 and 10002. The dates 2005-06-30 and 2005-07-01 sit on either side of the bound.
        execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, DEBIT, CREDIT, CURS, DEVDEBIT, DEVCREDIT)"
            " VALUES (1, 1, '2005-06-30', 15000, 12345, 36000.5, 10.5, 3),"
            " (2, 2, '2004-01-15', 10000.5, 10001.5, NULL, 0, 0),"
            " (3, 3, '2005-07-01', 15000, 12345, 3.6, 0, 0);"
            "INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2005-06-01', 36000.5),"
            " ('EUR', '2005-06-30', 36123), ('EUR', '2005-07-01', 3.6),"
            " ('EUR', '2006-01-02', 3.6123), ('USD', NULL, 3.1)"));
    }
    ~OldLeiCompany() { data::DenumireSocietate.clear(); }

    Connection connection() const { return Connection(logged.company.path()); }
    void execute(const QString& sql) const { connection().execute(sql); }
    QString backupFolder() const { return logged.company.folder() + QStringLiteral("Salv_Tavelo"); }
    // A missing folder gives an empty list and so counts as 0. Hidden entries are not listed, so
    // the file that one case below puts in place of the hidden partial folder is not taken for a
    // backup.
    int backups() const {
        return static_cast<int>(QDir(backupFolder()).entryList(QDir::Files).size());
    }

    // Every amount and rate the conversion may touch, and the currency codes, as one text.
    QString snapshot() const {
        // The fixed order of the rows makes equal contents give equal texts, so two snapshots can
        // be compared as strings.
        Connection c = connection();
        QString out;
        for (const char* sql :
             {"SELECT * FROM Vu_LINII ORDER BY NDI", "SELECT * FROM vu_VAL2 ORDER BY DATA",
              "SELECT * FROM vu_VAL ORDER BY COD"}) {
            for (platform::db::Recordset rows = c.query(QString::fromLatin1(sql)); !rows.eof();
                 rows.moveNext()) {
                for (int i = 0; i < rows.fieldCount(); ++i) {
                    const Variant& v = rows.value(i);
                    // A null is spelled out, so a null that turned into an empty text or a zero
                    // would change the snapshot.
                    out += (v.isNull() ? QStringLiteral("Null") : v.toText()) + QLatin1Char(';');
                }
                out += QLatin1Char('\n');
            }
        }
        return out;
    }

private:
    testsupport::LoggedInCompany logged;
};

class RedenominationTest : public ::testing::Test {
protected:
    // The texts shown, one a line, a system message box as its title in brackets.
    std::string shown() const {
        // Joining the texts in the order they were requested lets one comparison check which
        // dialogs came, how many and in what order.
        QStringList texts;
        for (const DialogRequest& r : responder.requests())
            texts << (r.kind == DialogRequest::Kind::StandardMessage
                          ? QLatin1Char('[') + r.title + QLatin1Char(']')
                          : r.text);
        return lines(texts);
    }
    static std::string lines(const QStringList& texts) {
        return texts.join(QLatin1Char('\n')).toStdString();
    }

    ScriptedResponder responder;
};

TEST_F(RedenominationTest, ConvertsOldAmountsAndOldRatesOnce) {
    OldLeiCompany company;
    // Only the question needs an answer queued; the two messages after it are recorded without
    // one.
    responder.answer(platform::kAnswerYes);

    shell::Denominare(kToday);

    EXPECT_EQ(shown(), lines({kAsk, kBackedUp, kDone}));
    const DialogRequest& question = responder.requests().front();
    EXPECT_EQ(question.title, QStringLiteral("Confirmati, va rog denominarea"));
    EXPECT_EQ(question.buttons, 4 + 32 + 256);
    EXPECT_EQ(company.backups(), 1);
    // A null override cursor means that no busy cursor was left behind when the work ended.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    struct Line {
        int ndi;
        double debit, credit;
        Variant curs;
        double devDebit, devCredit;
    };
    // An old amount comes out divided by 10000 and kept to four decimals, so 15000 gives 1.5 and
    // 12345 gives 1.2345. The columns DEVDEBIT and DEVCREDIT keep their values even on a converted
    // line, as 10.5 and 3 show, and a null rate stays null.
    const Line expected[] = {
        {1, 1.5, 1.2345, 3.6, 10.5, 3},         // 30.6.2005; the rate 36000.5 goes to even 36000
        {2, 1, 1.0002, Variant::null(), 0, 0},  // 10000.5 goes down, 10001.5 up, to even
        {3, 15000, 12345, 3.6, 0, 0},           // 1.7.2005 is already in new lei
    };
    Connection c = company.connection();
    for (const Line& e : expected) {
        SCOPED_TRACE(e.ndi);
        platform::db::Recordset row =
            c.query(QStringLiteral("SELECT DEBIT, CREDIT, CURS, DEVDEBIT, DEVCREDIT FROM Vu_LINII "
                                   "WHERE NDI = ?"),
                    {e.ndi});
        // Compared exactly, without a tolerance, so an unrounded 1.00005 in place of 1 would fail.
        EXPECT_EQ(row.value(0).toDouble(), e.debit);
        EXPECT_EQ(row.value(1).toDouble(), e.credit);
        EXPECT_TRUE(row.value(2) == e.curs);
        EXPECT_EQ(row.value(3).toDouble(), e.devDebit);
        EXPECT_EQ(row.value(4).toDouble(), e.devCredit);
    }
    // Rates take the bound of the lines: those dated before 1 July 2005 are converted, those
    // dated from that day on were entered in new lei and keep their values, as does a rate
    // without a date.
    QStringList rates;
    // SQLite puts nulls first when it sorts. Ordering by DATA IS NULL beforehand, 0 for dated
    // rates and 1 for undated ones, moves the USD rate to the end.
    for (platform::db::Recordset r = c.query(
             QStringLiteral("SELECT COD, DATA, CURS FROM vu_VAL2 ORDER BY DATA IS NULL, DATA"));
         !r.eof(); r.moveNext())
        rates << r.value(0).toText() + QLatin1Char(' ') +
                     (r.value(1).isNull() ? QStringLiteral("-")
                                          : r.value(1).toDate().toString(Qt::ISODate)) +
                     QLatin1Char(' ') + QString::number(r.value(2).toDouble());
    EXPECT_EQ(lines(rates), lines({"EUR 2005-06-01 3.6", "EUR 2005-06-30 3.6123",
                                   "EUR 2005-07-01 3.6", "EUR 2006-01-02 3.6123", "USD - 3.1"}));
    // This row is the mark of a finished conversion, and ROL() answers true once it is there.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT TITLU FROM vu_VAL WHERE COD = 'ROL'")).toText(),
              QStringLiteral("LEI VECHI"));
    EXPECT_TRUE(shell::ROL());

    // The second run must stop at the mark: another pass would divide the 1.5 of the first line by
    // 10000 again. Clearing the responder first makes shown() cover this run alone, and the backup
    // count of 1 proves that no further copy was made.
    const QString converted = company.snapshot();
    responder.clear();
    shell::Denominare(kToday);
    EXPECT_EQ(shown(), lines({kAlreadyDone}));
    EXPECT_EQ(company.snapshot(), converted);
    EXPECT_EQ(company.backups(), 1);
}

// Goes through the ways in which Denominare ends before converting, and expects the same rows, no
// backup and no busy cursor after each.
TEST_F(RedenominationTest, StopsWithNothingChanged) {
    struct Case {
        const char* name;
        QDate today;
        // Button codes given in turn to the dialogs, 6 for Da and 7 for Nu as the case names tell.
        // With an empty list the dialog falls back on its default button.
        std::vector<int> answers;
        // A failed ASSERT in here leaves only the lambda: the failure is reported, but the case
        // still runs on.
        std::function<void(OldLeiCompany&)> setup;
        QStringList shown;
    };
    // With 30 June 2005 as today the early warning comes first, and Da there only leads on to the
    // usual question, which needs a Da of its own. That is why {6} alone still changes nothing.
    const Case cases[] = {
        {"already converted",
         kToday,
         {},
         [](OldLeiCompany& c) {
             // The mark counts whatever its letter case and title: here the code is in small
             // letters and the title is just x.
             c.execute(QStringLiteral("INSERT INTO vu_VAL (COD, TITLU) VALUES ('rol', 'x')"));
         },
         {kAlreadyDone}},
        {"Nu to the question", kToday, {7}, {}, {kAsk}},
        {"Enter at the question: its default Nu", kToday, {}, {}, {kAsk}},
        {"before 1.7.2005, Nu", QDate(2005, 6, 30), {7}, {}, {kEarly}},
        {"before 1.7.2005, Enter", QDate(2005, 6, 30), {}, {}, {kEarly}},
        {"before 1.7.2005, Da then Enter", QDate(2005, 6, 30), {6}, {}, {kEarly, kAsk}},
        {"before 1.7.2005, Da then Nu", QDate(2005, 6, 30), {6, 7}, {}, {kEarly, kAsk}},
        {"backup copy fails",
         kToday,
         {6},
         [](OldLeiCompany& c) {
             // a file where the hidden folder the copy is written in would go
             ASSERT_TRUE(QDir().mkpath(c.backupFolder()));
             QFile file(c.backupFolder() + QLatin1Char('/') + platform::db::kPartialFolder);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         {kAsk, kBackupFailed}},
        {"backup folder cannot be made",
         kToday,
         {6},
         [](OldLeiCompany& c) {
             QFile file(c.backupFolder());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         {kAsk, kBackupFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OldLeiCompany company;
        if (c.setup) c.setup(company);
        // Taken after the setup, so that a row the setup inserts counts as part of the starting
        // state.
        const QString before = company.snapshot();
        // The responder is shared by all cases, so without this the dialogs of earlier cases would
        // show up in the comparison.
        responder.clear();
        for (int answer : c.answers) responder.answer(answer);

        shell::Denominare(c.today);

        EXPECT_EQ(shown(), lines(c.shown));
        EXPECT_EQ(company.snapshot(), before);
        EXPECT_EQ(company.backups(), 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// Makes the last write fail and expects the updates before it to be undone. The backup comes
// before the conversion, so its message still appears between the question and the error report,
// which makes three requests.
TEST_F(RedenominationTest, FailureRollsBackTheWholeConversion) {
    OldLeiCompany company;
    // The mark is written last, after both updates have run.
    company.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE INSERT ON vu_VAL "
                       "BEGIN SELECT RAISE(ABORT, 'scriere refuzata'); END"));
    const QString before = company.snapshot();
    responder.answer(platform::kAnswerYes);

    shell::Denominare(kToday);

    EXPECT_EQ(company.snapshot(), before);
    ASSERT_EQ(responder.requests().size(), 3u);
    EXPECT_EQ(responder.requests()[1].text, kBackedUp);
    const QString report = responder.last().text;
    EXPECT_TRUE(report.startsWith(QStringLiteral("Eroare ")) &&
                report.contains(QStringLiteral("scriere refuzata")) &&
                report.contains(QStringLiteral(" in procedura Denominare din Module Module1")))
        << report.toStdString();
    // No transaction may stay open after the error.
    EXPECT_EQ(company.connection().transactionDepth(), 0);
}

// The mark has to be looked for again after the question is answered, since a check made only at
// the start would miss a conversion done in between.
TEST_F(RedenominationTest, ConvertedMeanwhileByAnotherInstanceIsLeftAlone) {
    const QString mark =
        QStringLiteral("INSERT INTO vu_VAL (COD, TITLU) VALUES ('ROL', 'LEI VECHI')");
    QString markedOnly;
    {
        // This company must be gone before the next one is built: its destructor clears the global
        // company name, which the next constructor sets. Both start from the same rows, so its
        // snapshot serves as the expected result, with the mark added and the amounts untouched.
        const OldLeiCompany other;
        other.execute(mark);
        markedOnly = other.snapshot();
    }
    const OldLeiCompany company;
    // The other instance converts while this one asks.
    responder.answerWith([&](const DialogRequest&, QWidget*) {
        // Runs while the question is open, after the first look for the mark and before Da is
        // returned. The backup is made by the time the mark is noticed, hence its message in the
        // expected list.
        company.execute(mark);
        return platform::DialogAnswer{6, {}, false};
    });

    shell::Denominare(kToday);

    EXPECT_EQ(shown(), lines({kAsk, kBackedUp, kAlreadyDone}));
    EXPECT_EQ(company.snapshot(), markedOnly);
}

// A company file may lack vu_VAL2, and its lines are converted all the same. The result is read by
// a query of its own because snapshot() selects from that table and could not run here.
TEST_F(RedenominationTest, CompanyWithoutRatesTableConvertsItsLines) {
    OldLeiCompany company;
    company.execute(QStringLiteral("DROP TABLE vu_VAL2"));
    responder.answer(platform::kAnswerYes);

    shell::Denominare(kToday);

    EXPECT_EQ(responder.last().text, kDone);
    EXPECT_EQ(company.connection()
                  .scalar(QStringLiteral("SELECT DEBIT FROM Vu_LINII WHERE NDI = 1"))
                  .toDouble(),
              1.5);
}

}  // namespace
