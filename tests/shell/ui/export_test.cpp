/*
 * Runs the export of one company period end to end against a real company database and checks
 * three results together: the XML file, the CodIE marks on the journal lines and the messages
 * shown. The fixture seeds four lines around March 2024 and a ready request; a test alters one or
 * the other, calls GenerateXML and reads the outcome back through the same connection. Failure and
 * concurrency cases check that file and marks agree: either both are there or neither is. The last
 * test goes through the window instead of a request, so its dates come from the company's
 * parameters.
 */
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "data/ExchangeFile.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/BranchExport.h"
#include "shell/OtherInstance.h"
#include "shell/ui/frmExport.h"
#include "support/LoggedInCompany.h"

using platform::ScriptedResponder;
using platform::db::Connection;
namespace ex = data::exchange;

namespace {

// A branch with lines in February, March (one already exported) and April; the export is of
// March, written at a fixed moment.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Goes through db, which is already open here because members are constructed before SetUp
        // runs.
        addRows();
        request.databasesFolder = login.company.folder();
        request.companyCode = QStringLiteral("01");
        // Both ends are days that carry a line (1 and 31 March), while 29 February and 1 April lie
        // one day outside, so an off-by-one at either end changes the marks.
        request.start = QDate(2024, 3, 1);
        request.end = QDate(2024, 3, 31);
        request.chartKind = 1;
        request.moment = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    }

    void addRows() {
        // The four lines read "--I-" through marks(). The 'I' line lies inside the period on
        // purpose: an export must take it without asking and turn it into 'E'.
        db.execute(QStringLiteral(
            "INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'Ţară SRL');"
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CodIE) VALUES "
            "(1, 1, '2024-02-29', '401', 10, NULL), (2, 1, '2024-03-01', '401', 20, NULL),"
            "(2, 2, '2024-03-31', '5121', 30, 'I'), (3, 1, '2024-04-01', '401', 40, NULL)"));
    }
    // The rows as at the start, no file and no message shown.
    void startAgain() {
        // Both tables are emptied before addRows() inserts the same keys again; otherwise the
        // lines would be there twice and the strings from marks() would have the wrong length.
        db.execute(QStringLiteral("DELETE FROM Vu_LINII; DELETE FROM Vu_TER"));
        addRows();
        // Needed between the cases of a loop: they share one moment and so one file name, and a
        // file left by a successful case would make a later refusal look as if it had written one.
        QFile::remove(filePath());
        responder.clear();
    }
    QString filePath() const {
        // Spells out by hand what SetUp puts in the request: code 01 and 5 March 2024, 14:07:09. A
        // change of either there needs the same change here.
        return login.company.folder() + QStringLiteral("Export/01/Export05.03.2024 - 14.07.09.xml");
    }
    // The CodIE of the lines in NDI, NRLINIE order, Null as "-".
    QString marks() {
        QString out;
        for (auto rs = db.query(
                 QStringLiteral("SELECT ifnull(CodIE, '-') FROM Vu_LINII ORDER BY NDI, NRLINIE"));
             !rs.eof(); rs.moveNext())
            out += rs.value(0).toText();
        return out;
    }
    // Joins the first two columns of a row, so the query has to select at least two; 2 and 1 give
    // "2|1".
    QStringList rows(const QString& sql) {
        QStringList out;
        for (auto rs = db.query(sql); !rs.eof(); rs.moveNext())
            out << rs.value(0).toText() + QLatin1Char('|') + rs.value(1).toText();
        return out;
    }
    QStringList filesIn(const QString& folder) const {
        // Hidden and system files are listed as well, so a leftover under another name is noticed.
        // A folder that does not exist gives an empty list too.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    ScriptedResponder responder;
    testsupport::LoggedInCompany login;
    // Opens the file that login creates, so it must stay declared after login: members are
    // constructed in the order of declaration.
    Connection db{login.company.path()};
    shell::ExportRequest request;
};

}  // namespace

TEST(ExportNames, FolderAndFileFollowTheCompanyAndTheMoment) {
    EXPECT_EQ(shell::exportFolder(QStringLiteral("/date/firme/"), QStringLiteral("01")),
              QStringLiteral("/date/firme/Export/01/"));
    // With or without the closing slash on the databases folder, the result has exactly one slash
    // before Export.
    EXPECT_EQ(shell::exportFolder(QStringLiteral("/date/firme"), QStringLiteral("07")),
              QStringLiteral("/date/firme/Export/07/"));
    EXPECT_EQ(shell::exportFileName(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
              QStringLiteral("Export05.03.2024 - 14.07.09.xml"));
    // One second past midnight shows that hours and minutes keep their leading zeros.
    EXPECT_EQ(shell::exportFileName(QDateTime(QDate(2024, 12, 31), QTime(0, 0, 1))),
              QStringLiteral("Export31.12.2024 - 00.00.01.xml"));
}

TEST_F(ExportTest, ABranchWritesThePeriodAndMarksItsLines) {
    ASSERT_TRUE(shell::GenerateXML(request, db));
    // The 'I' line in the period raises no question, and GenerateXML shows no box on success; the
    // success message appears in the window's test.
    EXPECT_TRUE(responder.requests().empty());
    // Both boundary days are marked, 'I' is replaced by 'E', and the lines of 29 February and 1
    // April stay as they were.
    EXPECT_EQ(marks(), QStringLiteral("-EE-"));

    const ex::Document file = ex::readFile(filePath());
    EXPECT_EQ(file.header.codCC, QStringLiteral("01"));
    EXPECT_EQ(file.header.dataInceput, request.start);
    EXPECT_EQ(file.header.dataSfarsit, request.end);
    EXPECT_EQ(file.header.tipPlanCont, 1);
    EXPECT_FALSE(file.header.esteCentru);
    QStringList names;
    for (const ex::Table& t : file.tables) names << t.name;
    // Compares the order of the tables as well as their names, so a reordering in the file fails
    // here.
    EXPECT_EQ(names, QStringList({"Terti", "PlanConturi", "Linii", "CC", "Jurnale"}));
    const ex::Rowset& linii = *file.table(ex::kLinii);
    ASSERT_EQ(linii.rows.size(), 2u);
    const int debit = linii.columnIndex(QStringLiteral("DEBIT"));
    EXPECT_EQ(linii.rows[0][debit].toDouble(), 20.0);
    EXPECT_EQ(linii.rows[1][debit].toDouble(), 30.0);
    // The lines go as they were read, before their marking.
    EXPECT_TRUE(linii.rows[0][linii.columnIndex(QStringLiteral("CodIE"))].isNull());
    EXPECT_EQ(file.table(ex::kTerti)->rows.size(), 1u);
}

TEST_F(ExportTest, APeriodExportedBeforeAsksFirstAndNoWritesNothing) {
    // Turns the 'I' line into one already exported. A single such line in the period is enough to
    // bring up the question.
    db.execute(QStringLiteral("UPDATE Vu_LINII SET CodIE = 'E' WHERE NDI = 2 AND NRLINIE = 2"));
    responder.answer(platform::kAnswerNo);
    EXPECT_FALSE(shell::GenerateXML(request, db));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().text,
              QStringLiteral("Ati mai facut export in intervalul: 01.03.2024 - 31.03.2024"));
    EXPECT_EQ(marks(), QStringLiteral("--E-"));
    EXPECT_FALSE(QFile::exists(filePath()));

    // Empties the record of shown boxes, so the count of 1 below belongs to the second run alone.
    responder.clear();
    responder.answer(platform::kAnswerYes);
    EXPECT_TRUE(shell::GenerateXML(request, db));
    EXPECT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(marks(), QStringLiteral("-EE-"));
    EXPECT_TRUE(QFile::exists(filePath()));
}

TEST_F(ExportTest, AHeadOfficeWritesMasterDataOnlyAndMarksNothing) {
    // The same earlier export that makes a branch ask. For a head office it raises no question,
    // since its file carries no journal lines.
    db.execute(QStringLiteral("UPDATE Vu_LINII SET CodIE = 'E' WHERE NDI = 2 AND NRLINIE = 2"));
    request.headOffice = true;
    ASSERT_TRUE(shell::GenerateXML(request, db));
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(marks(), QStringLiteral("--E-"));
    const ex::Document file = ex::readFile(filePath());
    EXPECT_TRUE(file.header.esteCentru);
    // table() returns nullptr for a table the file does not hold, so the table is absent here and
    // not just empty.
    EXPECT_EQ(file.table(ex::kLinii), nullptr);
}

// A folder that cannot be made, and a marking that fails once the file is in place: either
// way nothing is marked, no file is left and the error is reported.
TEST_F(ExportTest, AFailureLeavesNoMarkAndNoFile) {
    // A null setup selects the blocked folder; otherwise setup is SQL run before the export. The
    // trigger case stays last because nothing drops the trigger: it lives on in db's connection
    // and would stop the marking of a case after it.
    const struct {
        const char* name;
        const char* setup;
        const char* says;
    } cases[] = {
        {"unwritable folder", nullptr, "Eroare 75 - Path/File access error"},
        {"marking fails",
         "CREATE TEMP TRIGGER blocat BEFORE UPDATE OF CodIE ON Vu_LINII "
         "BEGIN SELECT RAISE(ABORT, 'marcare blocata'); END",
         "marcare blocata"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        responder.clear();
        // A new folder for each case, so the file that blocks Export in the first case is gone
        // before the second needs that name as a directory.
        QTemporaryDir folder;
        request.databasesFolder = folder.path();
        if (c.setup) {
            db.execute(QLatin1String(c.setup));
        } else {
            // Opening for writing creates the file. It is closed at the end of this block but
            // stays on disk, so Export/01 cannot be made under it.
            QFile blocker(
                folder.filePath(QStringLiteral("Export")));  // a file where the folder goes
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        EXPECT_FALSE(shell::GenerateXML(request, db));
        // The starting marks. As both cases must leave them alone, the loop needs no startAgain().
        EXPECT_EQ(marks(), QStringLiteral("--I-"));
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_TRUE(responder.last().text.startsWith(QLatin1String("Eroare ")));
        EXPECT_TRUE(responder.last().text.contains(QLatin1String(c.says)));
        EXPECT_TRUE(responder.last().text.endsWith(
            QLatin1String(" in procedura GenerateXML din Form frmExport Linia: 0")));
        // A transaction left open would keep later statements on this connection inside it.
        EXPECT_EQ(db.transactionDepth(), 0);
        // In the folder case Export is itself a file, so there is no Export/01 to look into.
        if (c.setup) {
            EXPECT_TRUE(filesIn(folder.filePath(QStringLiteral("Export/01"))).isEmpty());
        }
    }
}

// The last day of the period counts whole: a line at 10:00 on it goes with its time, and is
// marked.
TEST_F(ExportTest, ALineAtATimeOfDayOnTheLastDayIsExportedAndMarked) {
    // Compared as text, '2024-03-31 10:00:00' sorts after '2024-03-31', so a plain upper bound of
    // the last day would miss this line.
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT) VALUES "
                       "(2, 3, '2024-03-31 10:00:00', '401', 50)"));
    ASSERT_TRUE(shell::GenerateXML(request, db));
    EXPECT_EQ(marks(), QStringLiteral("-EEE-"));
    const ex::Document file = ex::readFile(filePath());
    const ex::Rowset& linii = *file.table(ex::kLinii);
    ASSERT_EQ(linii.rows.size(), 3u);
    EXPECT_EQ(linii.rows[2][linii.columnIndex(QStringLiteral("DATAINR"))],
              platform::Variant(QDateTime(QDate(2024, 3, 31), QTime(10, 0))));
}

// Another instance commits while the export reads, with no wait: the file holds what the export
// read, and its lines are marked only while the period's lines are still those of the file.
// A line of the period added, changed or removed meanwhile refuses the export: no file, no mark.
TEST_F(ExportTest, AnotherInstanceWritesDuringTheExport) {
    const struct {
        const char* name;
        const char* writes;
        const char* marks;
    } cases[] = {
        {"outside the period",
         "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT) VALUES "
         "(4, 1, '2024-04-02', '401', 50); UPDATE Vu_LINII SET DEBIT = 11 WHERE NDI = 1; "
         "UPDATE Vu_TER SET NUME = 'Alt nume' WHERE COD = 1",
         "-EE--"},
        {"a line added in the period",
         "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT) VALUES "
         "(4, 1, '2024-03-15 08:30:00', '401', 50)",
         "--I--"},
        {"a line of the period changed",
         "UPDATE Vu_LINII SET DEBIT = 21 WHERE NDI = 2 AND NRLINIE = 1", "--I-"},
        {"a line of the period removed", "DELETE FROM Vu_LINII WHERE NDI = 2 AND NRLINIE = 1",
         "-I-"},
    };
    const QString folder = login.company.folder() + QStringLiteral("Export/01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAgain();
        testsupport::OtherInstance other(login.company.path(), false);
        // The callback commits through the second connection. If the export held a lock that stops
        // writers at that moment, run() would throw and the case would fail.
        const bool exported =
            shell::GenerateXML(request, db, [&] { EXPECT_NO_THROW(other.run(c.writes)); });

        EXPECT_EQ(marks(), QLatin1String(c.marks));
        EXPECT_EQ(db.transactionDepth(), 0);
        if (QLatin1String(c.marks).contains(QLatin1Char('E'))) {
            ASSERT_TRUE(exported);
            EXPECT_TRUE(responder.requests().empty());
            const ex::Document file = ex::readFile(filePath());
            const ex::Rowset& terti = *file.table(ex::kTerti);
            // The other instance has already renamed this partner to 'Alt nume'. The file keeps
            // the name the export read, and the rename does not refuse the export because only
            // lines of the period count.
            EXPECT_EQ(terti.rows[0][terti.columnIndex(QStringLiteral("NUME"))],
                      platform::Variant("Ţară SRL"));
            QStringList written;
            const ex::Rowset& linii = *file.table(ex::kLinii);
            for (const auto& row : linii.rows)
                written << row[linii.columnIndex(QStringLiteral("NDI"))].toText() +
                               QLatin1Char('|') +
                               row[linii.columnIndex(QStringLiteral("NRLINIE"))].toText();
            // Ties the two results together: the lines in the file are exactly those marked, in
            // order of date and then insertion. In the first case both sides are "2|1", "2|2".
            EXPECT_EQ(written,
                      rows(QStringLiteral("SELECT NDI, NRLINIE FROM Vu_LINII WHERE CodIE = 'E' "
                                          "ORDER BY DATAINR, rowid")));
        } else {
            EXPECT_FALSE(exported);
            ASSERT_EQ(responder.requests().size(), 1u);
            EXPECT_EQ(responder.last().text,
                      QStringLiteral("Inregistrarile din interval s-au modificat in timpul "
                                     "exportului; nu am exportat nimic. Reluati exportul."));
            // Looks at the whole folder and not just at filePath(), so a file under a different
            // name counts as well.
            EXPECT_TRUE(filesIn(folder).isEmpty());
        }
    }
}

// The lines are marked a chunk at a time, another instance writing between the chunks without a
// wait (its handle waits for no lock): a posting outside the period and a change of a line
// already marked leave the export whole; a change of a line not yet marked refuses it, the
// marks made taken back, the other instance's change kept.
TEST_F(ExportTest, OtherInstancesWriteBetweenTheMarks) {
    const struct {
        const char* name;
        const char* writes;
        const char* marks;
        const char* debits;  // of the period's lines after the export
        bool exported;
    } cases[] = {
        {"a posting outside the period",
         "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT) VALUES "
         "(4, 1, '2024-04-02', '401', 50)",
         "-EE--", "20.0/30.0", true},
        {"a line already marked changed",
         "UPDATE Vu_LINII SET DEBIT = 21 WHERE NDI = 2 AND NRLINIE = 1", "-EE-", "21.0/30.0", true},
        {"a line not yet marked changed",
         "UPDATE Vu_LINII SET DEBIT = 31 WHERE NDI = 2 AND NRLINIE = 2", "--I-", "20.0/31.0",
         false},
    };
    request.marksPerWrite = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAgain();
        testsupport::OtherInstance other(login.company.path(), false);
        int between = 0;
        // The empty third argument leaves the reading phase undisturbed; the fourth is the
        // callback run between two writes of marks.
        EXPECT_EQ(shell::GenerateXML(request, db, {},
                                     [&] {
                                         ++between;
                                         EXPECT_NO_THROW(other.run(c.writes));
                                     }),
                  c.exported);
        // Proves that the other instance did write. Without a call in the gap, a case expecting
        // success could pass with nothing tested.
        EXPECT_EQ(between, 1);
        EXPECT_EQ(marks(), QLatin1String(c.marks));
        EXPECT_EQ(QFile::exists(filePath()), c.exported);
        // The inner query sorts by line number before the values are joined, giving 2/1 and then
        // 2/2. In the refused case "20.0/31.0" shows that undoing the marks does not undo the
        // other instance's change.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(DEBIT, '/') FROM (SELECT DEBIT "
                                           "FROM Vu_LINII WHERE NDI = 2 ORDER BY NRLINIE)"))
                      .toText(),
                  QLatin1String(c.debits));
    }
}

// The company a branch, its parameters loaded as at the login.
TEST_F(ExportTest, TheWindowExportsTheFiscalYearOfTheOpenCompany) {
    db.execute(QStringLiteral("UPDATE vu_PAR SET EsteCentru = 0, DATAIN = ?, DATASN = ?"),
               {QDate(2024, 1, 1), QDate(2024, 12, 31)});
    // Has to follow the update, since it loads the stored parameters from which the window takes
    // its two dates.
    data::InitParaSoc();
    {
        shell::frmExport window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Export"));
        EXPECT_EQ(window.dtDataDeLa->date(), QDate(2024, 1, 1));
        EXPECT_EQ(window.dtPanaLa->date(), QDate(2024, 12, 31));
        window.cmdExport->click();
    }
    // One box in total: the 'I' line in the period brings up no question here either.
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().text, QStringLiteral("Export cu succes"));
    EXPECT_EQ(responder.last().icon, QStringLiteral("information"));
    // The code of Tavelo01.mdb names the folder; the moment of the click names the file.
    const QStringList files = filesIn(login.company.folder() + QStringLiteral("Export/01"));
    // Stops the test before files[0] is read when the list is empty.
    ASSERT_EQ(files.size(), 1);
    // The file is named from the clock at the click, so only the pattern of the name can be
    // checked.
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("^Export\\d\\d\\.\\d\\d\\.\\d{4} - \\d\\d\\.\\d\\d\\.\\d\\d\\.xml$"))
            .match(files[0])
            .hasMatch());
    // The period is the whole of 2024, so the February and April lines that the March tests leave
    // out are marked too.
    EXPECT_EQ(marks(), QStringLiteral("EEEE"));
}
