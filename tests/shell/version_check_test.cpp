/*
 * Runs the login-time version check and the revision stamp against real company files in temporary
 * folders, with scripted answers in place of dialogs. A test prepares the file through SQL, queues
 * the answers, calls the shell function, then reads the recorded requests and reopens the file to
 * see what was written. The shell functions take their folder, file name and pending company name
 * from globals in data, so a fixture has to fill these before a call. The first fixture covers the
 * decision to ask, the stamp and its failures; the second covers the backup taken before an
 * upgrade.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include "data/LoginState.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "shell/VersionCheck.h"
#include "support/TempCompany.h"
#include "support/UpgradeFolder.h"

using platform::DialogRequest;
using platform::ScriptedResponder;
using platform::Variant;
using platform::db::Connection;

namespace {

const QString kTitle = QStringLiteral("Actualizare baza de date");
const QString kDone = QStringLiteral("Actualizarea bazei de date s-a incheiat !");

// The login state on a company file Tavelo01.mdb made from the template, with a copy of the
// template as Tavelo.mdb beside it, so that the upgrade can run.
class VersionCheckTest : public ::testing::Test {
protected:
    // A failed ASSERT here ends the setup, and gtest then skips the test body. The globals must
    // point at the temporary folder before any shell call, because VerificaVersiuneBD receives no
    // path.
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(),
                                company.folder() + QStringLiteral("Tavelo.mdb")));
        data::CaleBazeDate = company.folder();
        data::NumeBazaDate = QStringLiteral("Tavelo01.mdb");
        data::StrConexiune =
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + company.path() +
            QStringLiteral(";Mode=ReadWrite|Share Deny None;Persist Security Info=False");
        // "00" stands for no pending company name: a stamp made with it leaves DENUMIRE as it is.
        data::DenumireSocietateNoua = QStringLiteral("00");
    }
    // The globals outlive the fixture. Resetting them here also covers a test that ends early
    // while "ALFA SRL" is still pending, which the next stamp would otherwise write.
    void TearDown() override {
        data::CaleBazeDate.clear();
        data::NumeBazaDate.clear();
        data::StrConexiune.clear();
        data::DenumireSocietateNoua = QStringLiteral("00");
    }

    // The Connection is a temporary that is destroyed at the end of the statement, so the fixture
    // holds none of its own while the code under test works on the file.
    void execute(const QString& sql, const platform::db::Params& params = {}) {
        Connection(company.path()).execute(sql, params);
    }
    // An empty path means the fixture's own company file; the stamp tests pass the path of a
    // second one.
    Variant scalar(const QString& sql, const QString& path = QString()) {
        return Connection(path.isEmpty() ? company.path() : path).scalar(sql);
    }
    Variant version() { return scalar(QStringLiteral("SELECT VERSIUNE FROM Vu_Info")); }
    // Takes a Variant so that a test can store Null or text as well as a number.
    void setVersion(const Variant& value) {
        execute(QStringLiteral("UPDATE Vu_Info SET VERSIUNE = ?"), {value});
    }

    // Small rate and chart tables: one rate holding an account's title, one holding a code,
    // one holding neither.
    void makeRatesAndAccounts() {
        // The tables are dropped first because a test may call this more than once on the same
        // file. In SQLite dropping vu_COTE also removes its triggers, so a refusal set by
        // refuseRateChanges does not outlast a rebuild.
        execute(QStringLiteral(
            "DROP TABLE IF EXISTS vu_COTE; DROP TABLE IF EXISTS vu_PC;"
            "CREATE TABLE vu_COTE (COD INTEGER, CONT TEXT(20) COLLATE NOCASE, PROCENT REAL);"
            "CREATE TABLE vu_PC (CONT TEXT(20) COLLATE NOCASE, TITLU TEXT(80) COLLATE NOCASE);"
            "INSERT INTO vu_PC VALUES ('4426', 'TVA deductibila'), ('4427', 'TVA colectata');"
            "INSERT INTO vu_COTE VALUES (1, 'TVA deductibila', 19), (2, '4427', 19),"
            " (3, 'altceva', 9)"));
    }
    // The trigger fires for a row about to be updated, and RAISE(ABORT) fails the whole statement.
    // It needs a rate that the repair wants to change, such as rate 1 of makeRatesAndAccounts; an
    // UPDATE matching no row would pass.
    void refuseRateChanges() {
        execute(
            QStringLiteral("CREATE TRIGGER refuz BEFORE UPDATE ON vu_COTE "
                           "BEGIN SELECT RAISE(ABORT, 'modificare refuzata'); END"));
    }

    // Looks for the exact text among all recorded requests, wherever it comes in the order.
    bool showed(const QString& text) const {
        for (const DialogRequest& r : responder.requests())
            if (r.text == text) return true;
        return false;
    }

    testsupport::TempCompany company;
    ScriptedResponder responder;
};

// Answer 7 is Nu. Every case stores a revision, runs the check twice and expects either no
// question or the same question both times, with the stored value left alone.
TEST_F(VersionCheckTest, AsksWhenDueAndNuChangesNothing) {
    const int revision = platform::programRevision();
    struct Case {
        const char* name;
        Variant stored;
        bool forced;
        bool asked;
    };
    // The question depends on the revision being different, not older, so a higher one asks too.
    // Text with a decimal comma counts as its number: for a revision of 120, "120,0" is equal and
    // stays silent. Forcing asks even when they are equal.
    const Case cases[] = {
        {"equal", revision, false, false},
        {"equal as text", QString::number(revision) + QStringLiteral(",0"), false, false},
        {"Null", Variant::null(), false, true},
        {"higher", revision + 1, false, true},
        {"lower", revision - 1, false, true},
        {"equal, forced", revision, true, true},
    };
    const QString prompt = QStringLiteral(
        "Structura bazei de date Tavelo01.mdb trebuie actualizata !\r\n"
        " Doriti sa efectuati actualizarea acum ?");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setVersion(c.stored);
        responder.clear();
        responder.answer(7).answer(7);
        shell::VerificaVersiuneBD(c.forced);
        shell::VerificaVersiuneBD(c.forced);  // the next login

        if (!c.asked) {
            EXPECT_TRUE(responder.requests().empty());
        } else {
            ASSERT_EQ(responder.requests().size(), 2u);
            for (const DialogRequest& r : responder.requests()) {
                EXPECT_EQ(r.kind, DialogRequest::Kind::ProgramMessage);
                EXPECT_EQ(r.title, kTitle);
                EXPECT_EQ(r.text, prompt);
                EXPECT_EQ(r.buttons, 4 + 32);
            }
        }
        // The type is compared besides the value, so that text rewritten as an equal number would
        // be noticed.
        const Variant after = version();
        EXPECT_EQ(after.type(), c.stored.type());
        EXPECT_TRUE(after == c.stored);
    }
}

// The revision is the same before and after, so it cannot show that the upgrade ran. The dropped
// VU_INCHIDERI table coming back does. Answer 6 is Da.
TEST_F(VersionCheckTest, ForcedDaUpgradesThenStampsTheSameRevisionAgain) {
    setVersion(platform::programRevision());
    execute(QStringLiteral("DROP TABLE VU_INCHIDERI"));
    responder.answer(6);

    shell::VerificaVersiuneBD(true);

    EXPECT_TRUE(Connection(company.path()).hasTable(QStringLiteral("VU_INCHIDERI")));
    EXPECT_EQ(version().toInt(), platform::programRevision());
    // The question, the backup taken before the upgrade, the closing message.
    ASSERT_EQ(responder.requests().size(), 3u);
    EXPECT_EQ(responder.requests()[1].text,
              QStringLiteral("Salvare cu succes a bazei de date Tavelo01.mdb"));
    EXPECT_EQ(responder.last().text, kDone);
    EXPECT_EQ(responder.last().buttons, 64);
    // Qt returns null here when no override cursor is left on its stack, so each one set during
    // the upgrade has been restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Removes the template copy that the upgrade needs. A company fresh from the template has a Null
// VERSIUNE, so the unforced check asks, and the Null must still be there after the failure.
TEST_F(VersionCheckTest, FailedUpgradeLeavesTheFileUnstamped) {
    ASSERT_TRUE(QFile::remove(company.folder() + QStringLiteral("Tavelo.mdb")));
    responder.answer(6);

    shell::VerificaVersiuneBD(false);

    EXPECT_TRUE(version().isNull());
    EXPECT_GE(responder.requests().size(), 2u);  // the question, then the upgrade's own report
    EXPECT_FALSE(showed(kDone));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(VersionCheckTest, ErrorsShowTheVerificatVersiuneBoxAndReturn) {
    struct Case {
        const char* name;
        const char* setup;
    };
    const Case cases[] = {
        {"Vu_Info without rows", "DELETE FROM Vu_Info"},
        {"VERSIUNE not a number", "UPDATE Vu_Info SET VERSIUNE = 'abc'"},
    };
    // The text is built from an error number, possibly negative, a description and a line number,
    // as in "-5 - descriere : Linia: 12 Eroare in actualizarea bazei de date !". The numbers may
    // vary, so the pattern fixes the form alone.
    const QRegularExpression text(
        QStringLiteral("^-?\\d+ - .+ : Linia: \\d+ Eroare in actualizarea bazei de date !$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute(QString::fromUtf8(c.setup));
        responder.clear();

        shell::VerificaVersiuneBD(false);

        // A single request means that the error box came instead of the upgrade question, not
        // after it.
        ASSERT_EQ(responder.requests().size(), 1u);
        const DialogRequest& box = responder.last();
        EXPECT_EQ(box.kind, DialogRequest::Kind::StandardMessage);
        EXPECT_EQ(box.title, QStringLiteral("Verificat Versiune"));
        EXPECT_EQ(box.buttons, 16);
        EXPECT_TRUE(text.match(box.text).hasMatch()) << box.text.toStdString();
    }
}

// The user accepts, but the trigger refuses the change to the rates. The error ends in the check's
// own box, with neither the new revision nor the closing message.
TEST_F(VersionCheckTest, FailedStampIsReportedAndNotWritten) {
    makeRatesAndAccounts();
    refuseRateChanges();
    responder.answer(6);

    shell::VerificaVersiuneBD(false);

    EXPECT_TRUE(version().isNull());
    EXPECT_EQ(responder.last().title, QStringLiteral("Verificat Versiune"));
    EXPECT_FALSE(showed(kDone));
}

TEST_F(VersionCheckTest, StampWritesThePendingNameOnce) {
    const QString other = company.folder() + QStringLiteral("Tavelo02.mdb");
    ASSERT_TRUE(QFile::copy(testsupport::templatePath(), other));
    // QFile::copy can carry over the permissions of its source, so a read-only template would give
    // a copy that cannot be stamped.
    ASSERT_TRUE(QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner));
    const QString name = QStringLiteral("SELECT DENUMIRE FROM Vu_Info");

    // The function gets a bare file name and finds it in the folder held by data::CaleBazeDate.
    // With "00" pending, the template's DENUMIRE stays.
    shell::ActualizareVersiuneBD(QStringLiteral("Tavelo02.mdb"));
    EXPECT_EQ(scalar(name, other).toText(), QStringLiteral("SOCIETATE NOUA"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT VERSIUNE FROM Vu_Info"), other).toInt(),
              platform::programRevision());

    // A pending name is written with the stamp and then set back to "00", which uses it up.
    data::DenumireSocietateNoua = QStringLiteral("ALFA SRL");
    shell::ActualizareVersiuneBD(QStringLiteral("Tavelo02.mdb"));
    EXPECT_EQ(scalar(name, other).toText(), QStringLiteral("ALFA SRL"));
    EXPECT_EQ(data::DenumireSocietateNoua, QStringLiteral("00"));

    // Renames the company behind the stamp's back. A third stamp that still wrote the earlier name
    // would turn BETA SRL back into ALFA SRL.
    Connection(other).execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'BETA SRL'"));
    shell::ActualizareVersiuneBD(QStringLiteral("Tavelo02.mdb"));
    EXPECT_EQ(scalar(name, other).toText(), QStringLiteral("BETA SRL"));

    EXPECT_TRUE(version().isNull());  // the open company is not the one stamped
}

TEST_F(VersionCheckTest, StampRepairsRatesHoldingAccountTitles) {
    makeRatesAndAccounts();

    shell::ActualizareVersiuneBD(data::NumeBazaDate);

    // Rate 1 goes from "TVA deductibila" to its code 4426, rate 2 already holds 4427, and
    // "altceva" matches no title and stays. The ordered subquery gives group_concat its rows by
    // COD.
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT group_concat(CONT, ',') FROM (SELECT CONT FROM vu_COTE ORDER BY COD)"))
            .toText(),
        QStringLiteral("4426,4427,altceva"));
}

TEST_F(VersionCheckTest, FailedStampChangesNothing) {
    struct Case {
        const char* name;
        bool emptyInfo;
    };
    // The empty Vu_Info last: the cases share the file.
    const Case cases[] = {{"repair refused", false}, {"Vu_Info without rows", true}};
    // The second pass rebuilds the rate tables, which removes the first pass's trigger, so its
    // failure comes from the empty Vu_Info and not from the refused repair.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeRatesAndAccounts();
        if (c.emptyInfo)
            execute(QStringLiteral("DELETE FROM Vu_Info"));
        else
            refuseRateChanges();
        data::DenumireSocietateNoua = QStringLiteral("ALFA SRL");

        EXPECT_THROW(shell::ActualizareVersiuneBD(data::NumeBazaDate), platform::Error);

        // The pending name must survive a failed stamp, or a later successful one would have
        // nothing to write.
        EXPECT_EQ(data::DenumireSocietateNoua, QStringLiteral("ALFA SRL"));
        EXPECT_EQ(Connection(company.path()).transactionDepth(), 0);
        // With Vu_Info empty there is no row to read back, so the file is compared in the other
        // case alone.
        if (!c.emptyInfo) {
            EXPECT_TRUE(version().isNull());
            EXPECT_EQ(scalar(QStringLiteral("SELECT DENUMIRE FROM Vu_Info")).toText(),
                      QStringLiteral("SOCIETATE NOUA"));
        }
    }
}

// A company of the current revision and its template, both with the statement forms, in a
// databases folder; the user has edited a form.
class UpgradeWithBackup : public ::testing::Test {
protected:
    // Plants two marks that tell the file before an upgrade from the file after it: an edited
    // form, which must be kept, and a vu_Casa row with ID 5, which the upgrade renumbers to 1. The
    // company name is longer than the part used in backup names.
    void SetUp() override {
        data::DenumireSocietate = QStringLiteral("ALFA SRL COMERT");
        data::DenumireSocietateNoua = QStringLiteral("00");
        files.company().execute(
            QStringLiteral("UPDATE VU_FLST SET FORM = 'Bilant modificat' WHERE CODE = 10;"
                           "DROP TABLE vu_Casa;"
                           "CREATE TABLE vu_Casa (ID INTEGER PRIMARY KEY AUTOINCREMENT, SUMA REAL);"
                           "INSERT INTO vu_Casa VALUES (5, 10);"));
        setVersion(platform::programRevision());
    }
    void TearDown() override { data::DenumireSocietate.clear(); }

    void setVersion(const Variant& value) {
        files.company().execute(QStringLiteral("UPDATE Vu_Info SET VERSIUNE = ?"), {value});
    }
    Variant version() {
        return files.company().scalar(QStringLiteral("SELECT VERSIUNE FROM Vu_Info"));
    }
    QStringList forms() {
        return upgradetest::rows(files.company(),
                                 QStringLiteral("SELECT FORM FROM VU_FLST ORDER BY CODE"));
    }
    // The name is joined by plain concatenation, so the folder string has to end in a separator.
    QString backupFolder() const { return files.folder() + QStringLiteral("Salv_Tavelo"); }
    // A folder that does not exist gives an empty list.
    QStringList backups() const {
        return QDir(backupFolder()).entryList({QStringLiteral("*.mdb")}, QDir::Files);
    }
    // The texts shown, one a line, a system message box as its title in brackets.
    QStringList shown() const {
        // Putting title or text in one list lets a test check the number, order and content of the
        // messages in a single comparison. System boxes go by title because their text can hold
        // variable error details.
        QStringList texts;
        for (const DialogRequest& r : responder.requests())
            texts << (r.kind == DialogRequest::Kind::StandardMessage
                          ? QLatin1Char('[') + r.title + QLatin1Char(']')
                          : r.text);
        return texts;
    }

    upgradetest::UpgradeFolder files;
    ScriptedResponder responder;
    const QString prompt = QStringLiteral(
        "Structura bazei de date Tavelo01.mdb trebuie actualizata !\r\n"
        " Doriti sa efectuati actualizarea acum ?");
    const QString backedUp = QStringLiteral("Salvare cu succes a bazei de date Tavelo01.mdb");
};

// A forced upgrade of a current file backs it up, keeps the user's statement forms, and does
// the rest of the upgrade.
TEST_F(UpgradeWithBackup, ForcedUpgradeOfACurrentFileKeepsEditedLayouts) {
    responder.answer(6);

    shell::VerificaVersiuneBD(true);

    EXPECT_EQ(shown(), (QStringList{prompt, backedUp, kDone}));
    EXPECT_EQ(forms(), (QStringList{"Bilant modificat", "Cont de profit si pierdere"}));
    // ID 5 has become 1. As the revision was already current, this is what proves that the upgrade
    // did its work.
    EXPECT_EQ(upgradetest::rows(files.company(), QStringLiteral("SELECT ID FROM vu_Casa")),
              QStringList{"1"});
    EXPECT_EQ(version().toInt(), platform::programRevision());
    ASSERT_EQ(backups().size(), 1);
    // The backup's name starts with the first ten characters of the company name, so "ALFA SRL
    // COMERT" gives "ALFA SRL C", followed by the file's base name. The rest of the name is left
    // unchecked.
    EXPECT_TRUE(backups().first().startsWith(QStringLiteral("ALFA SRL C_Tavelo01_")))
        << backups().first().toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// An older file keeps its forms, and the copy taken before holds the file as it was.
TEST_F(UpgradeWithBackup, UpgradeOfAnOlderFileLeavesABackupOfItFirst) {
    setVersion(platform::programRevision() - 1);
    responder.answer(6);

    shell::VerificaVersiuneBD(false);

    EXPECT_EQ(shown(), (QStringList{prompt, backedUp, kDone}));
    EXPECT_EQ(forms(), (QStringList{"Bilant modificat", "Cont de profit si pierdere"}));
    EXPECT_EQ(version().toInt(), platform::programRevision());
    ASSERT_EQ(backups().size(), 1);
    Connection backup(backupFolder() + QLatin1Char('/') + backups().first());
    EXPECT_EQ(upgradetest::rows(backup, QStringLiteral("SELECT FORM FROM VU_FLST ORDER BY CODE")),
              (QStringList{"Bilant modificat", "Cont de profit si pierdere"}));
    // The ID is still 5 and the revision below is still the old one, so the copy was made before
    // the upgrade touched the file.
    EXPECT_EQ(upgradetest::rows(backup, QStringLiteral("SELECT ID FROM vu_Casa")),
              QStringList{"5"});
    EXPECT_EQ(backup.scalar(QStringLiteral("SELECT VERSIUNE FROM Vu_Info")).toInt(),
              platform::programRevision() - 1);
}

// Without a backup nothing is changed: the backup's failure, then why nothing happened; the
// file stays unstamped and the next login asks again.
TEST_F(UpgradeWithBackup, FailedBackupLeavesTheFileUntouched) {
    {
        // Opening for writing creates the file, and the enclosing block closes it before the check
        // runs.
        QFile blocker(backupFolder());  // a file where the folder should be made
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    setVersion(platform::programRevision() - 1);
    // Taken after setVersion, so the comparison also covers the old revision number.
    const QString before = upgradetest::dump(files.company());
    responder.answer(6);

    shell::VerificaVersiuneBD(false);

    EXPECT_EQ(upgradetest::dump(files.company()), before);
    const QString notUpgraded = QStringLiteral(
        "Salvarea bazei de date Tavelo01.mdb nu a reusit: actualizarea nu s-a efectuat, baza de "
        "date a ramas neschimbata.\r\nActualizarea va fi propusa din nou la urmatoarea "
        "conectare.");
    EXPECT_EQ(shown(), (QStringList{prompt, QStringLiteral("[Salvare]"), notUpgraded}));
    const DialogRequest& report = responder.last();
    EXPECT_EQ(report.kind, DialogRequest::Kind::ProgramMessage);
    EXPECT_EQ(report.title, QStringLiteral("Actualizare baza de date"));
    EXPECT_EQ(report.buttons, 16);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The old revision is still stored, so an unforced check has to ask again; this time the
    // answer is Nu.
    responder.clear();
    responder.answer(7);
    shell::VerificaVersiuneBD(false);
    EXPECT_EQ(shown(), QStringList{prompt});
}

}  // namespace

// An older file gets the one-rate-a-day index; one holding two rates of a day keeps every
// rate, goes on without the index and is stamped.
TEST_F(VersionCheckTest, RatesIndexIsAddedUnlessTheRowsBreakIt) {
    // Both passes share one file, so each first sets back what the previous one left: the
    // revision, the index and the rates.
    for (const bool twoRatesADay : {false, true}) {
        SCOPED_TRACE(twoRatesADay ? "two rates of a day" : "one rate a day");
        setVersion(platform::programRevision() - 1);
        // The index has to go before the rows are inserted, since the one added in the first pass
        // would refuse two EUR rates for the same day.
        execute(QStringLiteral("DROP INDEX IF EXISTS vu_VAL2_COD_DATA"));
        execute(QStringLiteral("DELETE FROM vu_VAL2"));
        // The first pass dates the rates 2 and 3 March; the second puts both on 2 March, which a
        // unique index on COD and DATA cannot accept.
        execute(QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', ?, 4.97), "
                               "('EUR', ?, 4.98)"),
                {QDate(2026, 3, 2), QDate(2026, 3, twoRatesADay ? 2 : 3)});
        // Without this the closing message of the first pass would satisfy the check in the
        // second.
        responder.clear();
        responder.answer(6);

        shell::VerificaVersiuneBD(false);

        EXPECT_TRUE(showed(kDone));
        EXPECT_EQ(version().toInt(), platform::programRevision());
        // Both rates must remain: the upgrade gives up the index rather than delete a duplicate.
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM vu_VAL2")).toInt(), 2);
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = "
                                        "'vu_VAL2_COD_DATA'"))
                      .toInt(),
                  twoRatesADay ? 0 : 1);
    }
}
