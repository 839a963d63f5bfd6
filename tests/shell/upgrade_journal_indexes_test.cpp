/*
 * Breaks the journal-line indexes or kept totals of a company file in several ways, runs the
 * upgrade, and compares the resulting indexes with the template's own. A recording display puts
 * itself in place of the program's progress display for its lifetime, so it has to be constructed
 * before the upgrade runs. The display expects the calls of a task in order: a step is shown, then
 * its parts, then the close. The recorded texts are then compared with a fixed list of steps and
 * with counts worked out from the indexes made.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "platform/Dialogs.h"
#include "platform/Progress.h"
#include "shell/clsCompareBD.h"
#include "support/JournalTotals.h"
#include "support/UpgradeFolder.h"

using platform::db::Connection;
using upgradetest::rows;
using upgradetest::UpgradeFolder;

namespace {

// The steps of the last task shown, "done/total text", and whether its display was closed.
class RecordedProgress : public platform::ProgressDisplay {
public:
    // setProgressDisplay hands back the display it replaces, which the destructor puts back; two
    // of these must therefore be destroyed in reverse order of construction.
    RecordedProgress() : previous_(platform::setProgressDisplay(this)) {}
    ~RecordedProgress() override { platform::setProgressDisplay(previous_); }
    RecordedProgress(const RecordedProgress&) = delete;
    RecordedProgress& operator=(const RecordedProgress&) = delete;

    void show(const QString& title, const QString& step, int done, int total) override {
        EXPECT_EQ(title, QStringLiteral("Actualizare baza de date"));
        // Tested before the new-task case below, so that step 0 shown a second time adds a detail
        // instead of clearing the lists.
        if (done == done_) {  // the step under way, shown again
            details << step.toLower();
            return;
        }
        // Reached only when the previous step was not 0, so the lists hold just the last task.
        if (done == 0) {  // a new task
            steps.clear();
            details.clear();
            parts.clear();
            closed = false;
        }
        done_ = done;
        steps << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(step);
    }
    void showPart(const QString&, const QString& step, int done, int, int part,
                  int whole) override {
        // A part may be told only for the step last shown; one told before any step, or after
        // close(), meets -1 here and fails the test.
        EXPECT_EQ(done, done_) << step.toStdString();
        parts[step] << QStringLiteral("%1/%2").arg(part).arg(whole);
    }
    void close() override {
        closed = true;
        // Without this, a task that ended at step 0 would make the next task's step 0 look like a
        // repeat.
        done_ = -1;
    }

    QStringList steps;
    QMap<QString, QStringList> parts;  // how far each step was told it is, "part/parts"
    QStringList details;  // the texts shown again for a step under way, in small letters
    bool closed = false;

private:
    platform::ProgressDisplay* previous_;
    // -1 stands for no task under way; no step has that number, so the first show() is never taken
    // for a repeat.
    int done_ = -1;
};

// The number counts the steps already finished, so eleven steps run from 0/11 to 10/11 and 11/11
// is not shown.
const QStringList kSteps = {
    "0/11 Chei primare",
    "1/11 Tabele si coloane",
    "2/11 Corectii ale liniilor jurnalului",
    "3/11 Vederi si indecsi",
    "4/11 Tabele de import",
    "5/11 Rulaje: Vu_RULAJE_ZI",
    "6/11 Rulaje: Vu_RULAJE",
    "7/11 Rulaje: Vu_RULAJE_TERT",
    "8/11 Rulaje: Vu_DOCUMENTE_TERT",
    "9/11 Rulaje: Vu_NOTE_TVA",
    "10/11 Rulaje: indecsi",
};

// The indexes of the journal lines, "name|statement" in small letters.
QStringList journalIndexes(Connection& db) {
    // Lowering both parts lets an index named CONT match the template's Cont; the table name
    // itself is still compared exactly.
    return rows(db, QStringLiteral("SELECT lower(name), lower(sql) FROM sqlite_schema WHERE type "
                                   "= 'index' AND tbl_name = 'Vu_LINII' ORDER BY lower(name)"));
}

}  // namespace

// A file that lacks journal-line indexes gets them from the template over its rows (the same
// note and line twice, Null partners and references), in the upgrade's one transaction with its
// progress; a second upgrade finds nothing to add.
TEST(JournalIndexesUpgrade, MissingIndexesAreMadeOnceInTheUpgrade) {
    // The script in "before" runs on the company file ahead of the upgrade. In the failing case a
    // view takes the name RulajeCheie, and since SQLite keeps tables, views and indexes in one
    // namespace, the index of that name cannot be made.
    const struct {
        const char* what;
        const char* before;
        bool fails;
    } cases[] = {
        {"a file without the partner indexes", "DROP INDEX TertSolduri; DROP INDEX TertMarca;",
         false},
        {"a file with only its account index, named in capitals",
         "DROP INDEX Cont; DROP INDEX DataNota; DROP INDEX NDI; DROP INDEX NrLinie; DROP INDEX "
         "Tert; DROP INDEX Marca; DROP INDEX Doc; DROP INDEX Debit; DROP INDEX Credit; DROP INDEX "
         "ContTrim; DROP INDEX TertSolduri; DROP INDEX TertMarca; DROP INDEX JurnalData; "
         "DROP INDEX LiniiDecontTva; DROP INDEX LiniiStorno; DROP INDEX ContDataTert; "
         "CREATE INDEX CONT ON Vu_LINII (CONT);",
         false},
        {"a file without the kept partner documents",
         "DROP TRIGGER DocumenteTertAdaugare; DROP TRIGGER DocumenteTertStergere; "
         "DROP TRIGGER DocumenteTertModificare; DROP TABLE Vu_DOCUMENTE_TERT;",
         false},
        {"a file with the date index of the previous version",
         "DROP INDEX DataNota; CREATE INDEX DataInr ON Vu_LINII (DATAINR);", false},
        {"a file with the VAT return's index of the previous version",
         "DROP INDEX LiniiDecontTva; CREATE INDEX LiniiNetareTva ON Vu_LINII (DATAINR, NDI, "
         "NRLINIE DESC) WHERE EXPL = 'STORNO' OR DOC = 'NOTA T.V.A.' OR EXPL = "
         "'INCHIDERE T.V.A';",
         false},
        {"a file with the VAT return's index of the previous revision",
         "DROP INDEX LiniiDecontTva; CREATE INDEX LiniiDecontTva ON Vu_LINII (DATAINR, NDI, CONT, "
         "DEBIT, CREDIT, EXPL, DOC, COTATVA, TVA_LINREF) WHERE EXPL = 'STORNO' OR DOC = "
         "'NOTA T.V.A.' OR EXPL = 'INCHIDERE T.V.A' OR (CONT LIKE '4427%' AND DEBIT <> 0) OR "
         "(CONT LIKE '4426%' AND CREDIT <> 0) OR CONT LIKE '4423%' OR CONT LIKE '4424%' OR "
         "CONT LIKE '23233%' OR CONT LIKE '23234%';",
         false},
        {"a failure at the last step",
         "DROP INDEX TertSolduri; DROP INDEX TertMarca; "
         "DROP INDEX RulajeCheie; CREATE VIEW RulajeCheie AS SELECT 1;",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UpgradeFolder files;
        Connection& db = files.company();
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, TERT, MARCA, CONT, DEBIT) VALUES "
                           "(1, 1, 7, 'F1', '4111', 10), (1, 1, 7, 'F1', '4111', 10), "
                           "(2, 1, NULL, NULL, '5311', 5), (2, 2, NULL, '', '5311', 5)"));
        // Runs after the insert, so when a script drops Vu_DOCUMENTE_TERT with its triggers, what
        // they recorded is lost and the upgrade has to work it out from the lines.
        db.execute(QString::fromLatin1(c.before));
        // Read after the script, as this is the state a failed upgrade must return to.
        const QStringList before = journalIndexes(db);
        platform::ScriptedResponder responder;
        RecordedProgress progress;

        EXPECT_EQ(shell::clsCompareBD().ComparaBazeDate(), !c.fails);

        // Holds for the failing case too, because its failure comes during the last step, after
        // every step was shown.
        EXPECT_EQ(progress.steps, kSteps);
        EXPECT_TRUE(progress.closed);
        EXPECT_EQ(db.transactionDepth(), 0);
        if (c.fails) {
            // The two partner indexes are restored at step 3 and the failure comes at step 10, so
            // equality here shows that the earlier work was rolled back.
            EXPECT_EQ(journalIndexes(db), before);
            EXPECT_EQ(responder.requests().size(), 1u);
            continue;
        }
        EXPECT_TRUE(responder.requests().empty());
        Connection templateFile(files.templatePath());
        const QStringList expected = journalIndexes(templateFile);
        // Two statements are spelled out, so that a template which lost these indexes cannot make
        // the comparison below pass.
        EXPECT_TRUE(expected.contains(QStringLiteral(
            "tertsolduri|create index tertsolduri on vu_linii (tert, cont, debit, credit)")));
        EXPECT_TRUE(expected.contains(
            QStringLiteral("tertmarca|create index tertmarca on vu_linii (tert, marca)")));
        // Equality works both ways: an index of an earlier version, such as DataInr, must also be
        // gone.
        EXPECT_EQ(journalIndexes(db), expected);
        for (const QString& index : expected) {
            // An index that already had the template's statement is not made again, so no detail
            // is expected for it; with only the two partner indexes dropped, two details are
            // looked for.
            if (before.contains(index)) continue;
            EXPECT_TRUE(progress.details.contains(QStringLiteral("vederi si indecsi: ") +
                                                  index.section(QLatin1Char('|'), 0, 0)))
                << index.toStdString();
        }
        QStringList made;  // how far the step was told it is, index by index
        // The map runs in the order of its keys, so the counts come by index name and not in the
        // order the indexes were made.
        for (auto part = progress.parts.cbegin(); part != progress.parts.cend(); ++part)
            if (part.key().startsWith(QStringLiteral("Vederi si indecsi: "))) made += part.value();
        QStringList counted;
        // Parts count what is done before each index: for two indexes, "0/2" and "1/2".
        for (qsizetype i = 0; i < made.size(); ++i)
            counted << QStringLiteral("%1/%2").arg(i).arg(made.size());
        // Both lists are sorted as text, where "10/12" comes before "2/12"; the order is odd but
        // the same on both sides.
        made.sort();
        counted.sort();
        EXPECT_EQ(made, counted);

        // The kept totals made from the lines, and kept by their triggers from then on.
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, TERT, MARCA, CONT, DATAINR, "
                           "CREDIT) VALUES (3, 1, 7, 'f1', '4111', '2026-02-01', 4)"));
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());

        const QMap<QString, QString> upgraded = upgradetest::structure(db);
        ASSERT_TRUE(shell::clsCompareBD().ComparaBazeDate());
        EXPECT_EQ(upgradetest::structure(db), upgraded);
    }
}

// Each table of totals tells how far it is, from nothing to the whole, as its lines are read and
// its groups written; the indexes one by one.
TEST(JournalIndexesUpgrade, TheTotalsShowHowFarTheyAre) {
    UpgradeFolder files;
    files.company().execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, TERT, MARCA, CONT, DEBIT) VALUES "
                       "(1, 1, 7, 'F1', '4111', 10), (1, 2, NULL, NULL, '4427', 5)"));
    platform::ScriptedResponder responder;
    RecordedProgress progress;

    ASSERT_TRUE(shell::clsCompareBD().ComparaBazeDate());

    // The exact list is expected, so with two journal lines each table reports its start and its
    // end and nothing between.
    for (const char* table :
         {"Vu_RULAJE_ZI", "Vu_RULAJE", "Vu_RULAJE_TERT", "Vu_DOCUMENTE_TERT", "Vu_NOTE_TVA"})
        EXPECT_EQ(progress.parts.value(QStringLiteral("Rulaje: ") + QLatin1String(table)),
                  QStringList({"0/100", "100/100"}))
            << table;
    const QStringList indexes = progress.parts.value(QStringLiteral("Rulaje: indecsi"));
    // Needed because the loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(indexes.isEmpty());
    for (qsizetype i = 0; i < indexes.size(); ++i)
        EXPECT_EQ(indexes[i], QStringLiteral("%1/%2").arg(i).arg(indexes.size()));
}
