#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "data/Backup.h"
#include "data/LoginState.h"
#include "data/Registry.h"
#include "journal/BulkDeletion.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "shell/OtherInstance.h"
#include "support/FileChecks.h"
#include "support/JournalTotals.h"
#include "support/LoggedInCompany.h"
#include "support/ReadOnlyFolder.h"

using platform::db::Connection;

namespace {

const QDate kDay(2025, 12, 31);

// Lines of the last days of 2025, one holding a time of day, and the opening note of 2026, the
// year in force, in a company named "Alfa Comert SRL".
class BulkDeletion : public ::testing::Test {
protected:
    BulkDeletion() {
        data::DenumireSocietate = QStringLiteral("Alfa Comert SRL");
        data::SalveazaCaleBazeDate(login.company.folder());
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, PROV, LITM, DOC) VALUES "
            "(1, 1, '2025-12-30', 'G', 'A', NULL), (2, 1, '2025-12-31', '', NULL, NULL), "
            "(3, 1, '2025-12-31 10:00:00', 'D', '', NULL), "
            "(4, 1, '2026-01-01', '', NULL, 'REDESCHIDERE')"));
    }
    ~BulkDeletion() override {
        data::DenumireSocietate.clear();
        data::SalveazaCaleBazeDate(QString());
    }

    static QStringList notes(const QString& path) {
        return testsupport::rawRows(path, QStringLiteral("SELECT NDI FROM Vu_LINII ORDER BY NDI"));
    }
    QString backupFolder() const { return login.company.folder() + QStringLiteral("Salv_Tavelo"); }
    QStringList copies() const { return QDir(backupFolder()).entryList(QDir::Files, QDir::Name); }
    QByteArray log() {
        QFile file(login.company.folder() + QStringLiteral("Dureska.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testsupport::LoggedInCompany login;
    Connection db{login.company.path()};
    platform::ScriptedResponder responder;
};

TEST_F(BulkDeletion, TheLogLineHasTwoBlanksBeforeTheCount) {
    EXPECT_EQ(
        journal::bulkDeletionAuditLine(QDateTime(QDate(2026, 12, 10), QTime(14, 7, 2)),
                                       QStringLiteral("admin"), 35, kDay),
        QStringLiteral("10.12.2026_14:07:02_admin_Stergere  35 Note Contabile pana la data de "
                       "31.12.2025"));
}

// The copy kept before a deletion never takes the name of another: the copies of its minute
// stay as they were, and it takes the first free numbered name.
TEST_F(BulkDeletion, ACopyNeverTakesTheNameOfAnother) {
    ASSERT_TRUE(QDir().mkdir(backupFolder()));
    const QDateTime now = QDateTime::currentDateTime();
    QStringList earlier;
    for (const QDateTime& moment : {now, now.addSecs(60)}) {  // whichever minute the copy takes
        const QString name = data::GetNumeFisierSalvare(moment);
        earlier << name << name.chopped(4) + QStringLiteral("_2.mdb");
    }
    for (const QString& name : earlier) {
        QFile file(backupFolder() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("copia anterioara");
    }
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::StergeNoteVechi(kDay));
    QStringList made = copies();
    for (const QString& name : earlier) {
        EXPECT_EQ(testsupport::fileBytes(backupFolder() + QLatin1Char('/') + name),
                  QByteArray("copia anterioara"));
        made.removeOne(name);
    }
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].endsWith(QStringLiteral("_3.mdb"))) << made[0].toStdString();
    EXPECT_EQ(notes(backupFolder() + QLatin1Char('/') + made[0]),
              (QStringList{"1", "2", "3", "4"}));
}

// The days before the chosen one go, whatever the line's origin or mark; the chosen day stays,
// a time of day on it included. The copy holds every line, under the company's backup name; the
// log and the message say what was done.
TEST_F(BulkDeletion, DeletesBeforeTheDayAfterACopy) {
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::StergeNoteVechi(kDay));
    EXPECT_EQ(notes(login.company.path()), (QStringList{"2", "3", "4"}));
    ASSERT_EQ(copies().size(), 1);
    EXPECT_TRUE(copies()[0].startsWith(QStringLiteral("Alfa Comer_Tavelo01_")));
    EXPECT_EQ(notes(backupFolder() + QLatin1Char('/') + copies()[0]),
              (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(log().endsWith("_admin_Stergere  1 Note Contabile pana la data de 31.12.2025\r\n"));
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.requests()[0].text,
              QStringLiteral("Sigur doriti sa stergeti notele contabile?"));
    EXPECT_EQ(responder.requests()[0].icon, QStringLiteral("exclamation"));
    EXPECT_EQ(responder.last().text,
              QStringLiteral("Stergere cu succes! In directorul: ") + backupFolder() +
                  QStringLiteral(" se afla o versiune salvata a bazei de date "));
    EXPECT_EQ(responder.last().icon, QStringLiteral("information"));
}

// A second deletion within the minute makes its own copy, beside the first, which keeps the lines
// the first deletion removed. A company name that holds "/" still names a copy inside the backup
// folder.
TEST_F(BulkDeletion, EveryDeletionKeepsItsOwnCopy) {
    data::DenumireSocietate = QStringLiteral("Alfa/Beta");
    responder.answer(platform::kAnswerYes).answer(platform::kAnswerOk).answer(platform::kAnswerYes);
    EXPECT_TRUE(journal::StergeNoteVechi(kDay));
    EXPECT_TRUE(journal::StergeNoteVechi(kDay.addDays(1)));
    const QStringList made = copies();
    ASSERT_EQ(made.size(), 2);
    for (const QString& copy : made) EXPECT_TRUE(copy.startsWith(QStringLiteral("Alfa_Beta_")));
    QStringList kept;
    for (const QString& copy : made)
        kept << notes(backupFolder() + QLatin1Char('/') + copy).join(',');
    kept.sort();
    EXPECT_EQ(kept, (QStringList{"1,2,3,4", "2,3,4"}));
    EXPECT_TRUE(log().endsWith("_admin_Stergere  2 Note Contabile pana la data de 01.01.2026\r\n"));
}

// A month closed by another connection while the question is open is read under the deletion's
// write lock: a closed month holding a line before the day refuses, named, with nothing copied,
// deleted or logged; a closed month without such a line does not. The cases run in turn on
// the same lines: the last two delete.
TEST_F(BulkDeletion, AClosedMonthWithLinesBeforeTheDayRefuses) {
    struct Case {
        const char* what;
        const char* lines;  // VALUES of Vu_LINII (NDI, DATAINR) added first, or none
        const char* locks;  // VALUES of VU_INCHIDERI
        QDate day;
        QString refusal;  // empty: deleted
        QStringList left;
    };
    const QString refusedDecember = QStringLiteral(
        "Luna 12.2025 este inchisa. Notele contabile dinaintea datei de 31.12.2025 nu pot fi "
        "sterse.");
    const Case cases[] = {
        {"December closed", nullptr, "(2025, 12)", kDay, refusedDecember, {"1", "2", "3", "4"}},
        {"November and December closed",
         nullptr,
         "(2025, 11), (2025, 12)",
         kDay,
         refusedDecember,
         {"1", "2", "3", "4"}},
        {"no line of the closed month before the day",
         "(0, '2025-11-20')",
         "(2025, 12)",
         QDate(2025, 12, 29),
         QString(),
         {"1", "2", "3", "4"}},
        {"the next month closed", nullptr, "(2026, 1)", kDay, QString(), {"2", "3", "4"}},
    };
    for (const Case& c : cases) {
        db.execute(QStringLiteral("DELETE FROM VU_INCHIDERI"));
        if (c.lines)
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, DATAINR) VALUES ") +
                       QLatin1String(c.lines));
        responder.clear();
        responder.answerWith([&](const platform::DialogRequest& request, QWidget*) {
            if (request.text == QStringLiteral("Sigur doriti sa stergeti notele contabile?"))
                Connection(login.company.path())
                    .execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES ") +
                             QLatin1String(c.locks));
            platform::DialogAnswer yes;
            yes.value = platform::kAnswerYes;
            return yes;
        });
        const bool deleted = journal::StergeNoteVechi(c.day);
        EXPECT_EQ(deleted, c.refusal.isEmpty()) << c.what;
        if (!deleted) {
            EXPECT_EQ(responder.last().text, c.refusal) << c.what;
            EXPECT_EQ(responder.last().icon, QStringLiteral("information")) << c.what;
            EXPECT_TRUE(copies().isEmpty()) << c.what;
            EXPECT_TRUE(log().isEmpty()) << c.what;
        }
        EXPECT_EQ(notes(login.company.path()), c.left) << c.what;
    }
}

TEST_F(BulkDeletion, NoChangesNothing) {
    responder.answer(platform::kAnswerNo);
    EXPECT_FALSE(journal::StergeNoteVechi(kDay));
    EXPECT_EQ(notes(login.company.path()).size(), 4);
    EXPECT_FALSE(QFileInfo::exists(backupFolder()));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(BulkDeletion, AFailedCopyDeletesNothing) {
    ASSERT_TRUE(QDir().mkdir(backupFolder()));
    {
        const testsupport::ReadOnlyFolder readOnly(backupFolder());
        responder.answer(platform::kAnswerYes);
        EXPECT_FALSE(journal::StergeNoteVechi(kDay));
    }
    EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("Eroare 75 - ")));
    EXPECT_TRUE(responder.last().text.endsWith(
        QStringLiteral(" in procedura cmdOk_Click din Form frmStergereNote Linia: 30")));
    EXPECT_EQ(notes(login.company.path()).size(), 4);
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_TRUE(log().isEmpty());
}

// Another instance cannot post while the copy is made; what it posts after the deletion stays.
TEST_F(BulkDeletion, NoPostingSlipsBetweenCopyAndDeletion) {
    testsupport::OtherInstance other(login.company.path(), false);
    const QString copy = login.company.folder() + QStringLiteral("copie.mdb");
    EXPECT_EQ(journal::deleteOldLines(db, kDay,
                                      [&] {
                                          data::CopiazaBazaDate(copy);
                                          EXPECT_THROW(other.run("BEGIN IMMEDIATE"),
                                                       std::runtime_error);
                                      })
                  .count,
              1);
    other.run("INSERT INTO Vu_LINII (NDI, DATAINR) VALUES (5, '2025-06-01')");
    EXPECT_EQ(notes(copy), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(notes(login.company.path()), (QStringList{"2", "3", "4", "5"}));
}

// A log that cannot be written after the deletion is reported as such, without the success
// message; the lines are gone and the copy stays.
TEST_F(BulkDeletion, ALogFailureAfterTheDeletionIsReported) {
    data::SalveazaCaleBazeDate(login.company.folder() + QStringLiteral("lipsa/"));
    responder.answer(platform::kAnswerYes);
    EXPECT_FALSE(journal::StergeNoteVechi(kDay));
    EXPECT_TRUE(responder.last().text.startsWith(
        QStringLiteral("Eroare 75 - Notele contabile dinaintea datei de 31.12.2025 au fost sterse, "
                       "dar linia lor nu a fost scrisa in jurnalul Dureska.txt: ")));
    EXPECT_TRUE(responder.last().text.endsWith(QStringLiteral("Linia: 40")));
    EXPECT_EQ(notes(login.company.path()), (QStringList{"2", "3", "4"}));
    EXPECT_EQ(copies().size(), 1);
}

// The open fiscal year (2026 here, 2027 in one case) keeps what carries it: a day after its first
// day is refused, nothing copied or deleted; on its first day, or in an earlier year, the lines
// before the day go but the opening note of the year that holds the day (its lines on the year's
// first day, a time of day included) stays with that year. A line goes only when an opening note
// that stays, of a year up to the open one, comes after it (its DOC "redeschidere" in any letter
// case, on the year's first day: line 12, off it, is none); otherwise the year after the last
// such line is named as not reopened.
TEST_F(BulkDeletion, TheOpenYearAndTheOpeningNotesThatCarryTheLinesThatGo) {
    const QString refused2026 = QStringLiteral(
        "Data 02.01.2026 este in exercitiul deschis, inceput la 01.01.2026: soldurile notelor "
        "sterse nu s-ar mai regasi in exercitiu. Se pot sterge doar notele contabile dinaintea "
        "datei de 01.01.2026.");
    const auto notReopened = [](const char* first) {
        return QStringLiteral(
                   "Exercitiul inceput la %1 nu a fost redeschis: fara nota lui de redeschidere "
                   "(documentul REDESCHIDERE din %1), soldurile notelor contabile sterse s-ar "
                   "pierde. Redeschideti intai exercitiul (\"Redeschidere\"). Se pot sterge doar "
                   "notele contabile dinaintea primei zile a unui exercitiu redeschis.")
            .arg(QLatin1String(first));
    };
    const char* all = "8, 9, 10, 11, 12, 13, 14, 15, 16";
    const struct Case {
        const char* what;
        QDate yearStart;
        const char* openings;  // the lines made opening notes
        QDate day;
        QString refusal;
        const char* left;
    } cases[] = {
        {"inside the open year", QDate(2026, 1, 1), "10, 11, 13, 15", QDate(2026, 1, 2),
         refused2026, all},
        {"the open year's first day", QDate(2026, 1, 1), "10, 11, 13, 15", QDate(2026, 1, 1),
         QString(), "13, 14, 15, 16"},
        {"an earlier year keeps its opening note", QDate(2026, 1, 1), "10, 11, 13, 15",
         QDate(2025, 6, 15), QString(), "10, 11, 12, 13, 14, 15, 16"},
        {"after the reopening, on the new year's first day", QDate(2027, 1, 1), "10, 11, 13, 15",
         QDate(2027, 1, 1), QString(), "15, 16"},
        {"the open year never reopened", QDate(2026, 1, 1), "10, 11", QDate(2026, 1, 1),
         notReopened("01.01.2026"), all},
        {"no opening note", QDate(2026, 1, 1), "", QDate(2026, 1, 1), notReopened("01.01.2026"),
         all},
        {"an earlier year's note carries the years before it", QDate(2026, 1, 1), "10, 11",
         QDate(2025, 1, 1), QString(), "9, 10, 11, 12, 13, 14, 15, 16"},
        {"but not its own lines", QDate(2026, 1, 1), "10, 11", QDate(2025, 6, 15),
         notReopened("01.01.2026"), all},
        {"a later year's note alone carries several years", QDate(2026, 1, 1), "13",
         QDate(2025, 6, 15), QString(), "10, 11, 12, 13, 14, 15, 16"},
        {"nothing carries the oldest year", QDate(2026, 1, 1), "", QDate(2025, 1, 1),
         notReopened("01.01.2025"), all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempCompany company;
        Connection file(company.path());
        file.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = ?"), {c.yearStart});
        file.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, DOC) VALUES (8, 1, '2024-05-01', 'F1'), "
            "(9, 1, '2025-03-01', 'F2'), (10, 1, '2025-01-01', NULL), "
            "(11, 1, '2025-01-01 08:00:00', NULL), (12, 1, '2025-06-15', 'Redeschidere'), "
            "(13, 1, '2026-01-01', NULL), (14, 1, '2026-06-30', NULL), "
            "(15, 1, '2027-01-01', NULL), (16, 1, '2027-01-02', NULL)"));
        file.execute(QStringLiteral("UPDATE Vu_LINII SET DOC = CASE NDI WHEN 11 THEN "
                                    "'redeschidere' WHEN 13 THEN 'Redeschidere' ELSE "
                                    "'REDESCHIDERE' END WHERE NDI IN (%1)")
                         .arg(QLatin1String(c.openings)));
        bool copied = false;
        const journal::BulkDeletionResult r =
            journal::deleteOldLines(file, c.day, [&copied] { copied = true; });
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(copied, c.refusal.isEmpty());
        EXPECT_EQ(notes(company.path()).join(QStringLiteral(", ")), QLatin1String(c.left));
    }
}

// Every refusal comes before the question, with the information icon, and keeps the journal, the
// folder and the log as they were: a day inside the open year, a closed month, the year in force
// never reopened, no line before the day.
TEST_F(BulkDeletion, EveryRefusalComesBeforeTheQuestion) {
    const struct {
        const char* what;
        const char* change;  // made to the fixture first
        QDate day;
        QString refusal;
    } cases[] = {
        {"inside the open year", "", QDate(2026, 3, 1),
         journal::openYearRefusal(QDate(2026, 3, 1), QDate(2026, 1, 1))},
        {"a closed month", "INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2025, 12)", kDay,
         journal::closedMonthRefusal(QDate(2025, 12, 1), kDay)},
        {"the year in force never reopened", "UPDATE Vu_LINII SET DOC = 'F4' WHERE NDI = 4",
         QDate(2026, 1, 1), journal::notReopenedRefusal(QDate(2026, 1, 1))},
        {"no line before the day", "", QDate(2025, 12, 30),
         QStringLiteral(
             "Nu exista note contabile dinaintea datei de 30.12.2025. Nu s-a sters nimic.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db.execute(QStringLiteral(
            "DELETE FROM VU_INCHIDERI; UPDATE Vu_LINII SET DOC = 'REDESCHIDERE' WHERE NDI = 4"));
        if (*c.change) db.execute(QLatin1String(c.change));
        responder.clear();
        responder.answer(platform::kAnswerOk);
        EXPECT_FALSE(journal::StergeNoteVechi(c.day));
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().text, c.refusal);
        EXPECT_EQ(responder.last().icon, QStringLiteral("information"));
        EXPECT_EQ(notes(login.company.path()), (QStringList{"1", "2", "3", "4"}));
        EXPECT_FALSE(QFileInfo::exists(backupFolder()));
        EXPECT_TRUE(log().isEmpty());
    }
}
}  // namespace

// Whether few lines go or most of them, the same lines stay, whole and under their row ids, the
// undated ones among them, and the journal totals follow; the triggers that keep them are back.
TEST_F(BulkDeletion, FewOrMostLinesTheSameLinesStay) {
    const struct {
        QDate before;
        long count;
        const char* stay;  // rowid:NDI:DEBIT:DOC of the lines left
    } cases[] = {
        {QDate(2025, 12, 31), 1, "2:2:0:, 3:3:0:, 4:4:0:, 5:5:7:X, 6:6:12,5:Redeschidere"},
        {QDate(2026, 1, 2), 4, "5:5:7:X, 6:6:12,5:Redeschidere"},
    };
    for (const auto& c : cases) {
        testsupport::TempCompany company;
        Connection other(company.path());
        other.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT, DEVCREDIT, COD, DOC) VALUES "
            "(1, '2025-12-30', '401', 0, 0, NULL, NULL), (2, '2025-12-31', '401', 0, 0, NULL, ''), "
            "(3, '2025-12-31 10:00:00', '5121', 0, 0, NULL, ''), "
            "(4, '2026-01-01', '5121', 0, 0, NULL, ''), (5, NULL, '401', 7, 0, 'LEI', 'X'), "
            "(6, '2026-02-01', '4111', 12.5, 3, 'EUR', 'Redeschidere')"));
        {
            platform::db::Transaction transaction(other);
            EXPECT_EQ(journal::deleteLinesBefore(other, c.before), c.count);
            transaction.commit();
        }
        QStringList stayed;
        for (auto r = other.query(QStringLiteral("SELECT rowid, NDI, DEBIT, DOC FROM Vu_LINII "
                                                 "ORDER BY rowid"));
             !r.eof(); r.moveNext())
            stayed << QStringLiteral("%1:%2:%3:%4")
                          .arg(r.value(0).toText(), r.value(1).toText(), r.value(2).toText(),
                               r.value(3).textOrEmpty());
        EXPECT_EQ(stayed.join(QStringLiteral(", ")), QLatin1String(c.stay));
        EXPECT_EQ(testsupport::journalTotalsMismatches(other), QStringList());
        other.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT) VALUES "
                           "(9, '2026-03-01', '5121', 1); DELETE FROM Vu_LINII "
                           "WHERE NDI = 6"));
        EXPECT_EQ(testsupport::journalTotalsMismatches(other), QStringList());
    }
}

// The groups whose lines go are judged with the lines that stay: F1, invoiced in 2025 and paid in
// 2026, is settled by the opening note's line that carries it; F2, carried in the partner's
// balance without its reference, leaves its 2026 payment open. A group the deletion does not touch
// keeps its marks, a mark by hand among them.
TEST(BulkDeletionMarks, TheGroupsTouchedAreJudgedAgain) {
    testsupport::TempCompany company;
    Connection db(company.path());
    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = '2026-01-01'"));
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, TERT, MARCA, DOC, LITM) "
        "VALUES (1, 1, '2025-06-10', '401', 0, 1000, 1, 'F1', 'F1', 'A'), "
        "(1, 2, '2025-06-10', '371', 1000, 0, NULL, NULL, 'F1', NULL), "
        "(4, 1, '2025-07-01', '401', 0, 500, 1, 'F2', 'F2', 'A'), "
        "(4, 2, '2025-07-01', '371', 500, 0, NULL, NULL, 'F2', NULL), "
        "(2, 1, '2026-01-01', '401', 0, 1000, 1, 'F1', 'REDESCHIDERE', ''), "
        "(2, 2, '2026-01-01', '401', 0, 500, 1, NULL, 'REDESCHIDERE', ''), "
        "(2, 3, '2026-01-01', '371', 1500, 0, NULL, NULL, 'REDESCHIDERE', ''), "
        "(3, 1, '2026-02-10', '401', 1000, 0, 1, ' f1', 'OP1', 'A'), "
        "(5, 1, '2026-03-01', '401', 500, 0, 1, 'F2', 'OP2', 'A'), "
        "(6, 1, '2026-03-05', '401', 0, 300, 1, 'F3', 'F3', 'A')"));
    const journal::BulkDeletionResult r = journal::deleteOldLines(db, QDate(2026, 1, 1), [] {});
    EXPECT_EQ(r.refusal, QString());
    EXPECT_EQ(r.count, 4);
    EXPECT_EQ(testsupport::rawRows(company.path(),
                                   QStringLiteral("SELECT NDI || '.' || NRLINIE || ':' || "
                                                  "ifnull(LITM, '-') FROM Vu_LINII WHERE CONT = "
                                                  "'401' ORDER BY NDI, NRLINIE")),
              (QStringList{"2.1:A", "2.2:", "3.1:A", "5.1:-", "6.1:A"}));
}
