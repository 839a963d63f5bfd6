/*
 * Checks that the tables of totals kept beside Vu_LINII agree with its lines after an upgrade and
 * after bulk writes. Upgrade tests fill a company file, damage its totals, triggers or revision
 * stamp, run ComparaBazeDate, and compare the resulting SQL objects with the template's; one test
 * asks staleJournalTotals directly instead. An empty list from journalTotalsMismatches means that
 * totals and lines agree. Some tests then write further lines and check again, since correct rows
 * alone do not prove that the triggers work.
 */
#include <gtest/gtest.h>

#include "data/LoginState.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/BranchImport.h"
#include "shell/Denominare.h"
#include "shell/clsCompareBD.h"
#include "support/JournalTotals.h"
#include "support/LoggedInCompany.h"
#include "support/TempCompany.h"
#include "support/UpgradeFolder.h"

using platform::db::Connection;

namespace {

// Four lines in three notes, each with its own pair of account and month: 401 in 2005-06, 5121 in
// 2005-06, 401 in 2005-01 and 401 in 2005-07. That is why four monthly rows are expected. The
// first date carries a time of day, which must not split it from its day or month, and the third
// line is a reopening entry.
const char* const kLines =
    "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DEVDEBIT, DOC, COD, TERT, "
    "CODBUG) VALUES (1, 1, '2005-06-30 10:00:00', '401', 15000, 0, 3, NULL, 'EUR', 1, 'CC1'),"
    "(1, 2, '2005-06-30', '5121', 0, 15000, 0, 'F1', 'LEI', NULL, NULL),"
    "(2, 1, '2005-01-01', '401', 0, 20000, 0, 'Redeschidere', 'LEI', 1, NULL),"
    "(3, 1, '2005-07-01', '401', 7, 0, 0, 'F2', 'LEI', 1, NULL)";

// Counts the monthly table only; the day and partner tables are covered by
// journalTotalsMismatches.
int totalRows(Connection& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM Vu_RULAJE")).toInt();
}

// The totals' tables, indexes and triggers, with their statements.
const QString kTotalsObjects = QStringLiteral(
    "SELECT type || ' ' || name || ': ' || sql FROM sqlite_schema WHERE tbl_name LIKE "
    "'Vu_RULAJE%' OR (type = 'trigger' AND tbl_name = 'Vu_LINII') ORDER BY type, name");

// The upgrade gives a company file the totals and their triggers as the template has them, and
// makes the totals again from the lines, whatever state it finds them in.
TEST(JournalTotalsUpgrade, MakesTheTotalsFromTheLines) {
    // `before` is SQL that brings a good file, already holding kLines, into the state named by
    // `what`. The triggers belong to Vu_LINII, so dropping a totals table does not remove them and
    // they are dropped by name. In the last case a trigger has the right name but an empty effect,
    // so a check by name alone would miss it.
    const struct {
        const char* what;
        const char* before;
    } cases[] = {
        {"a file without the totals",
         "DROP TRIGGER RulajeAdaugare; DROP TRIGGER RulajeStergere; "
         "DROP TRIGGER RulajeModificare; DROP TABLE Vu_RULAJE; "
         "DROP TRIGGER RulajeTertAdaugare; DROP TRIGGER RulajeTertStergere; "
         "DROP TRIGGER RulajeTertModificare; DROP TABLE Vu_RULAJE_TERT; "
         "DROP TRIGGER RulajeZiAdaugare; DROP TRIGGER RulajeZiStergere; "
         "DROP TRIGGER RulajeZiModificare; DROP TABLE Vu_RULAJE_ZI;"},
        {"a file with the monthly totals only",
         "DROP TRIGGER RulajeTertAdaugare; DROP TRIGGER RulajeTertStergere; "
         "DROP TRIGGER RulajeTertModificare; DROP TABLE Vu_RULAJE_TERT; "
         "DROP TRIGGER RulajeZiAdaugare; DROP TRIGGER RulajeZiStergere; "
         "DROP TRIGGER RulajeZiModificare; DROP TABLE Vu_RULAJE_ZI;"},
        {"totals of the older layout, by partner too",
         "DROP TRIGGER RulajeAdaugare; DROP TABLE Vu_RULAJE; "
         "CREATE TABLE Vu_RULAJE (CONT TEXT, TERT INTEGER, CODBUG TEXT, COD TEXT, LUNA TEXT, "
         "REDESCHIDERE INTEGER NOT NULL, DEBIT REAL NOT NULL DEFAULT 0, CREDIT REAL NOT NULL "
         "DEFAULT 0, DEVDEBIT REAL NOT NULL DEFAULT 0, DEVCREDIT REAL NOT NULL DEFAULT 0, "
         "NRLINII INTEGER NOT NULL DEFAULT 0); "
         "CREATE TRIGGER RulajeAdaugare AFTER INSERT ON Vu_LINII BEGIN INSERT INTO Vu_RULAJE "
         "(CONT, TERT, LUNA, REDESCHIDERE, NRLINII) VALUES (NEW.CONT, NEW.TERT, "
         "substr(NEW.DATAINR, 1, 7), 0, 1); END;"},
        {"totals out of step, a trigger that keeps nothing, an index missing",
         "UPDATE Vu_RULAJE SET DEBIT = 0; DELETE FROM Vu_RULAJE WHERE REDESCHIDERE = 1; "
         "UPDATE Vu_RULAJE_TERT SET CREDIT = CREDIT + 1; DELETE FROM Vu_RULAJE_ZI WHERE "
         "CONT = '5121'; INSERT INTO Vu_RULAJE_ZI (CONT, ZI, REDESCHIDERE, NRLINII) VALUES "
         "('401', '2005-06-30', 0, 1); DROP TRIGGER RulajeTertAdaugare; CREATE TRIGGER "
         "RulajeTertAdaugare AFTER INSERT ON Vu_LINII BEGIN SELECT 1; END; "
         "DROP INDEX RulajeZiCheie;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        upgradetest::UpgradeFolder files;
        Connection& db = files.company();
        db.execute(QString::fromLatin1(kLines));
        db.execute(QString::fromLatin1(c.before));
        platform::ScriptedResponder responder;

        // The upgrade works on the file while `db` is open on it, and the same connection then
        // reads the result.
        ASSERT_TRUE(shell::clsCompareBD().ComparaBazeDate());

        Connection templateFile(files.templatePath());
        // Compares the statements themselves and not just the names. As the query takes the
        // triggers of Vu_LINII whatever their name, one left over from an older layout would show
        // too.
        EXPECT_EQ(upgradetest::rows(db, kTotalsObjects),
                  upgradetest::rows(templateFile, kTotalsObjects));
        EXPECT_EQ(totalRows(db), 4);
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
        // One write of each kind, to exercise the insert, delete and update triggers. The monthly
        // rows go from 4 to 5 with 401 in 2006-01, back to 4 as note 2 takes 401 in 2005-01 with
        // it, and stay at 4 as note 3 moves from 401 to 402. A row must therefore disappear with
        // its last line.
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, TERT) "
                           "VALUES (4, 1, '2006-01-01', '401', 1, 2)"));
        db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI = 2"));
        db.execute(QStringLiteral("UPDATE Vu_LINII SET CONT = '402' WHERE NDI = 3"));
        EXPECT_EQ(totalRows(db), 4);
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    }
}

// A file of the previous revision takes the template's partner documents, their triggers made
// anew (here a stand-in that keeps nothing) and their rows made from the lines, so that lines of
// partner 0 and lines without a partner on one reference, typed with and without a blank after
// it or in another letter case beyond ASCII, delete as the template's triggers do.
TEST(JournalTotalsUpgrade, KeptDocumentsOfThePreviousRevision) {
    upgradetest::UpgradeFolder files;
    Connection& db = files.company();
    // Notes 1, 2 and 4 share one reference, written 'Q', 'q' and 'Q ', and notes 5 and 6 share
    // another that differs in the case of a letter beyond ASCII and in a trailing tab. Both groups
    // mix partner 0 with no partner. Note 3 has no reference, so its date must not count for
    // either group. The literals are split because a hex escape would otherwise swallow the C or c
    // that follows.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, MARCA, TERT) VALUES "
        "(1, 1, '2026-01-05', '4111', 100, 'Q', 0), (2, 1, '2026-01-01', '4111', 10, 'q', NULL), "
        "(3, 1, '2026-01-02', '4424', 0, NULL, NULL), (4, 1, '2026-01-03', '4111', 5, 'Q ', "
        "NULL), (5, 1, '2026-01-04', '4111', 7, '\xC8\x98"
        "C1', 0), (6, 1, '2026-01-06', '4111', -7, '\xC8\x99"
        "c1\t', NULL)"));
    // Besides silencing the delete trigger, this spoils the kept rows. The date 2026-01-02 is a
    // plausible wrong value: it belongs to note 3, so finding it later would mean the rows were
    // not remade.
    db.execute(QStringLiteral(
        "DROP TRIGGER DocumenteTertStergere; CREATE TRIGGER DocumenteTertStergere AFTER DELETE "
        "ON Vu_LINII BEGIN SELECT 1; END; UPDATE Vu_DOCUMENTE_TERT SET NECONFORME = 1, "
        "CONTURI = 1, ZI_PRIMA = '2026-01-02'"));
    // Stamps the file one revision back, so that the upgrade meets it as a file of the previous
    // program.
    db.execute(QStringLiteral("UPDATE Vu_Info SET VERSIUNE = ?"),
               {platform::programRevision() - 1});
    platform::ScriptedResponder responder;

    ASSERT_TRUE(shell::clsCompareBD().ComparaBazeDate());

    const QString documents = QStringLiteral(
        "SELECT type || ' ' || name || ': ' || sql FROM sqlite_schema WHERE tbl_name = "
        "'Vu_DOCUMENTE_TERT' OR name LIKE 'DocumenteTert%' ORDER BY type, name");
    Connection templateFile(files.templatePath());
    EXPECT_EQ(upgradetest::rows(db, documents), upgradetest::rows(templateFile, documents));
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    // Removes the earliest line of the reference, dated 1 January. The first day must then be
    // found again among the remaining lines: 5 January from note 1 and 3 January from note 4,
    // which gives 3 January. The row still answers to 'q' although the line typed that way is
    // gone.
    db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI = 2"));
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT ZI_PRIMA FROM Vu_DOCUMENTE_TERT WHERE REF = 'q' "
                                       "AND SEMN = 0"))
                  .toText(),
              QStringLiteral("2026-01-03"));
    // Leaves only note 6 on its reference. The delete must find the group through the other letter
    // case, and its amount goes from 7 - 7 = 0 to -7.
    db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI = 5"));
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    // No row may keep the 1 that was written into both columns before the upgrade.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_DOCUMENTE_TERT WHERE "
                                       "NECONFORME <> 0 OR CONTURI <> 0"))
                  .toInt(),
              0);
}

// The tables of totals an upgrade makes again: those a revision after the file's stamp changed,
// those whose table, index or trigger differs from the template's (the monthly totals with the
// day totals), all of them for a file without a stamp; none for a file as the template has it.
TEST(JournalTotalsUpgrade, MakesAgainOnlyTheTablesThatDiffer) {
    const QString days = QStringLiteral("Vu_RULAJE_ZI"), months = QStringLiteral("Vu_RULAJE"),
                  partners = QStringLiteral("Vu_RULAJE_TERT"),
                  documents = QStringLiteral("Vu_DOCUMENTE_TERT"),
                  notes = QStringLiteral("Vu_NOTE_TVA");
    const int current = platform::programRevision();
    // `stale` is compared as a list, so its order counts as well as its content. A stamp of 29
    // brings in the documents and the VAT notes, a stamp of 30 the documents alone. The dependence
    // runs one way: a changed day trigger makes both day and monthly totals stale, a missing
    // monthly trigger only the monthly ones.
    const struct {
        const char* what;
        double stamp;
        const char* before;
        QStringList stale;
    } cases[] = {
        {"the template's", double(current), "", {}},
        {"no stamp", 0, "", {days, months, partners, documents, notes}},
        {"revision 29", 29, "", {documents, notes}},
        {"revision 30", 30, "", {documents}},
        {"a day totals' trigger of other words",
         double(current),
         "DROP TRIGGER RulajeZiStergere; CREATE TRIGGER RulajeZiStergere AFTER DELETE ON Vu_LINII "
         "BEGIN DELETE FROM Vu_RULAJE_ZI WHERE ZI = OLD.DATAINR; END;",
         {days, months}},
        {"a monthly totals' trigger missing",
         double(current),
         "DROP TRIGGER RulajeModificare;",
         {months}},
        {"a partner totals' index missing", double(current), "DROP INDEX RulajeTert;", {partners}},
        {"the VAT notes missing",
         double(current),
         "DROP TRIGGER NoteTvaAdaugare; DROP TRIGGER NoteTvaStergere; "
         "DROP TRIGGER NoteTvaModificare; DROP TABLE Vu_NOTE_TVA;",
         {notes}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        upgradetest::UpgradeFolder files;
        Connection& db = files.company();
        if (*c.before) db.execute(QString::fromLatin1(c.before));
        // The template is attached under the schema name that is passed to the call, so both sets
        // of objects can be compared on one connection.
        db.attach(files.templatePath(), QStringLiteral("tpl"));

        // The stamp is passed in and not read from Vu_Info, so these cases leave the file's own
        // stamp alone.
        EXPECT_EQ(data::staleJournalTotals(db, QStringLiteral("tpl"), c.stamp), c.stale);
        db.detach(QStringLiteral("tpl"));
    }
}

// A file of revision 29 keeps its account, day and partner totals row for row, and takes the
// partner documents and the VAT notes made from the lines, as a remake from the lines makes them;
// the VAT notes and partner documents of notes and partners whose lines lie apart too.
TEST(JournalTotalsUpgrade, KeepsTheTotalsOfAnEarlierRevisionThatAreAlike) {
    upgradetest::UpgradeFolder files;
    Connection& db = files.company();
    db.execute(QString::fromLatin1(kLines));
    // The lines of notes 5 and 6 are inserted interleaved, with 5, 6, 5, 7, 7, 6, 5 as the order
    // of the notes. A rebuild that took neighbouring rows for one note would split them. The
    // references 'a1' and 'A1 ' are alike but belong to partners 1 and 2, so they must stay apart.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT, JURNAL) "
        "VALUES (5, 1, '2005-08-02', '4426', 19, 0, NULL, NULL, 'JC'), "
        "(6, 1, '2005-08-01', '4111', 119, 0, 'Fv 1 ', 1, 'JV'), "
        "(5, 2, '2005-08-02', '401', 0, 119, 'a1', 1, 'JC'), "
        "(7, 1, '2005-08-03', '401', 0, 5, 'A1 ', 2, 'JC'), "
        "(7, 2, '2005-08-03', '4111', 5, 0, NULL, 0, 'JC'), "
        "(6, 2, '2005-08-01', '4427', 0, 19, NULL, NULL, 'JV'), "
        "(5, 3, '2005-08-01', '6022', 100, 0, NULL, NULL, 'JC')"));
    // The rowid is read too, so a table emptied and filled again with equal totals under other
    // rowids does not pass as kept.
    const auto keptRows = [&db] {
        QStringList rows;
        for (const char* table : {"Vu_RULAJE_ZI", "Vu_RULAJE", "Vu_RULAJE_TERT"})
            rows += upgradetest::rows(
                db, QStringLiteral("SELECT rowid, * FROM %1").arg(QLatin1String(table)));
        return rows;
    };
    const QStringList kept = keptRows();
    // Taking away the VAT notes and stamping the file 29 gives the upgrade a table to create,
    // while the three tables read above already match the template.
    db.execute(QStringLiteral(
        "DROP TRIGGER NoteTvaAdaugare; DROP TRIGGER NoteTvaStergere; "
        "DROP TRIGGER NoteTvaModificare; DROP TABLE Vu_NOTE_TVA; UPDATE Vu_Info SET VERSIUNE = "
        "29"));
    platform::ScriptedResponder responder;

    ASSERT_TRUE(shell::clsCompareBD().ComparaBazeDate());

    EXPECT_EQ(keptRows(), kept);
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    const QString made = QStringLiteral(
        "SELECT NDI, DATAINR, JURNAL, NCOLECTATA, NDEDUCTIBILA, NPARTENER, NVAMA, NINCHIDERE "
        "FROM Vu_NOTE_TVA ORDER BY NDI");
    // Only notes 5 and 6 have a line on 4426 or 4427, so note 7 gets no row. Note 5 counts one
    // deductible line (4426) and note 6 one collected line (4427), each with one partner line.
    // Note 5 is dated 2 August although its third line is of 1 August, so the earliest date is not
    // simply taken.
    EXPECT_EQ(upgradetest::rows(db, made),
              QStringList({"5|2005-08-02|JC|0|1|1|0|0", "6|2005-08-01|JV|1|0|1|0|0"}));
    // Read before the rebuild is asked for, so that `upgraded` holds what the upgrade itself left.
    const QStringList upgraded = testsupport::keptPartnerDocuments(db);
    EXPECT_EQ(testsupport::rebuiltPartnerDocuments(db), upgraded);
}

// Denominare rewrites the amounts of existing lines in bulk, and the totals must follow. The debit
// of 15000 on 401 in June 2005 becomes 15000 / 10000 = 1.5.
TEST(JournalTotalsBulkWrites, FollowTheRedenomination) {
    testsupport::LoggedInCompany logged;
    data::DenumireSocietate = QStringLiteral("ALFA SRL");
    Connection db(logged.company.path());
    db.execute(QString::fromLatin1(kLines));
    platform::ScriptedResponder responder;
    // The answer is queued before the call, as Denominare asks for confirmation while it runs.
    responder.answer(platform::kAnswerYes);

    shell::Denominare(QDate(2024, 3, 5));
    data::DenumireSocietate.clear();

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DEBIT FROM Vu_RULAJE WHERE CONT = '401' AND "
                                       "LUNA = '2005-06'"))
                  .toDouble(),
              1.5);
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
}

// The head office replaces the lines a branch sent before with those of its new file.
TEST(JournalTotalsBulkWrites, FollowTheHeadOfficeImport) {
    testsupport::TempCompany centre{QStringLiteral("TaveloCT.mdb")};
    testsupport::TempCompany branch{QStringLiteral("Tavelo02.mdb")};
    Connection branchDb(branch.path());
    branchDb.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL')"));
    // The years are moved to 2026 because importBranchYear exports that year only.
    branchDb.execute(
        QString::fromLatin1(kLines).replace(QStringLiteral("2005-"), QStringLiteral("2026-")));
    // Notes 2 and 3 balanced, as the head office takes only balanced notes.
    branchDb.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT) VALUES "
                       "(2, 2, '2026-01-01', '5121', 20000, 0), (3, 2, '2026-07-01', '5121', 0, "
                       "7)"));
    Connection centreDb(centre.path());
    // The head office's own line has the same note number, account and month as a line of the
    // branch. Replacing the branch's lines must leave it in place, and the monthly total of 401
    // has to include both.
    centreDb.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT) "
                       "VALUES (1, 1, '2026-06-30', '401', 5)"));
    data::StrConexiune = testsupport::connectionText(centre.path());
    data::NumeBazaDate = QStringLiteral("TaveloCT.mdb");
    platform::ScriptedResponder responder;
    // The minute gives each export a different moment. The first round imports all six branch
    // lines; note 3 is then deleted in the branch, so the second round brings four in their place.
    for (const int minute : {0, 1}) {
        SCOPED_TRACE(minute);
        EXPECT_EQ(testsupport::importBranchYear(branchDb, branch.folder(), centreDb, minute),
                  shell::ImportOutcome::Imported);
        branchDb.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI = 3"));

        EXPECT_EQ(testsupport::journalTotalsMismatches(centreDb), QStringList());
    }
    // Four lines from the second file and the head office's own one. Had the second import added
    // its lines without removing the first six, there would be 11.
    EXPECT_EQ(centreDb.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 5);
    data::StrConexiune.clear();
    data::NumeBazaDate.clear();
}

}  // namespace
