/*
 * Drives the companies window through its own boxes, buttons and grid, then checks the outcome in
 * the places that must agree: the grid's model, the list file Societat.xml and the company
 * databases in the folder. The fixture builds that folder afresh for each test and hands it to the
 * window through process-wide values in data, so these are set before a window is made and reset
 * afterwards. Message boxes go to a scripted responder, which supplies the answers and records
 * each request for checking. Refusals and failures are judged by comparing bytes and folder
 * listings taken before and after the click.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "data/CompanyListFile.h"
#include "data/CompanyListModel.h"
#include "data/LoginState.h"
#include "data/SessionRegistry.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/RowsetXml.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmSocietati.h"
#include "support/LoggedInCompany.h"
#include "support/TempCompany.h"

using platform::DialogRequest;
using platform::ScriptedResponder;
using platform::Variant;
namespace rx = platform::rowsetxml;

namespace {

// A databases folder: the template, the files of the listed companies 01 and 02, the file
// Alta03.mdb that the row 03 names and a Tavelo03.mdb that no row names; the program has 01
// open.
class CompaniesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // QTemporaryDir gives its path without a trailing slash. Adding it once lets the rest of
        // the fixture join a file name straight on to the folder.
        folder = dir.path() + QLatin1Char('/');
        // Each database is a plain copy of the template. If a copy fails, the assertion ends SetUp
        // and the test body is not run, so no test works on half a folder.
        for (const char* name :
             {"Tavelo.mdb", "Tavelo01.mdb", "Tavelo02.mdb", "Alta03.mdb", "Tavelo03.mdb"})
            ASSERT_TRUE(QFile::copy(testsupport::templatePath(), folder + QLatin1String(name)));
        rx::Rowset list;
        // listRows picks its fields by position, 0 to 2, so this order of the columns and the
        // order of the values in each row below have to stay the same.
        for (const char* column : {"COD", "DENUMIRE", "NUMEBD"}) {
            rx::Column c;
            c.name = QLatin1String(column);
            c.dbType = QStringLiteral("str");
            list.columns.push_back(c);
        }
        list.rows = {{"01", "SOCIETATE", "Tavelo01.mdb"},
                     {"02", "BETA SRL", "Tavelo02.mdb"},
                     {"03", "GAMA", "Alta03.mdb"}};
        rx::writeFile(listPath(), list);
        // Read back from the disk and not built from the rowset, so a later comparison with it
        // also notices a rewrite that changes only the form of the file and not its rows.
        listBytes = bytes(listPath());

        // The window's constructor takes no folder and no connection. Both reach it through these
        // values, which is why they are set here, before a test makes its window.
        data::CaleBazeDate = folder;
        data::StrConexiune = testsupport::connectionText(folder + QStringLiteral("Tavelo01.mdb"));
        data::DenumireSocietateNoua = QStringLiteral("00");
    }
    void TearDown() override {
        // These values outlive the fixture, so they are put back or the next test in the process
        // would start with the path of a deleted folder.
        data::CaleBazeDate.clear();
        data::StrConexiune.clear();
        data::DenumireSocietateNoua = QStringLiteral("00");
    }

    QString listPath() const { return folder + QStringLiteral("Societat.xml"); }
    // Gives an empty array when the path can't be opened, as with a missing file or a folder
    // standing in its place. DeletingThatFailsChangesNothing counts on this for its blocked list.
    static QByteArray bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Folders are listed along with files, so a name turned into a folder by blockWithFolder still
    // takes part in a before and after comparison. Sorting by name makes the result comparable
    // with a written list.
    QStringList files() const {
        return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The list file's rows as "COD|DENUMIRE|NUMEBD".
    QStringList listRows() const {
        QStringList rows;
        for (const auto& row : rx::readFile(listPath()).rows)
            rows << row[0].toText() + QLatin1Char('|') + row[1].toText() + QLatin1Char('|') +
                        row[2].toText();
        return rows;
    }
    // Reads the stamp from the database itself through a connection of its own that lasts for this
    // one query. The column is joined into the SQL as it stands, so pass it only a literal column
    // name.
    static Variant infoValue(const QString& path, const QString& column) {
        return platform::db::Connection(path).scalar(QStringLiteral("SELECT ") + column +
                                                     QStringLiteral(" FROM Vu_Info"));
    }
    // Makes a name unusable as a file: a folder that holds a file.
    void blockWithFolder(const QString& name) {
        // The file has to go first, since mkpath can't make a folder where a file of that name
        // stands.
        QFile::remove(folder + name);
        // The inner x keeps the folder from being empty, so removing it as a file or as an empty
        // folder fails, and so does opening it for writing.
        ASSERT_TRUE(QDir(folder).mkpath(name + QStringLiteral("/x")));
    }

    // Undoes blockWithFolder and a removed template.
    void restore() {
        // Folders are cleared before the checks below because QFile::exists is also true for a
        // folder: a blocked Societat.xml would otherwise count as present and the list would not
        // be written again.
        for (const QString& name : files())
            if (QFileInfo(folder + name).isDir()) QDir(folder + name).removeRecursively();
        if (!QFile::exists(listPath())) rx::writeFile(listPath(), rx::read(listBytes));
        if (!QFile::exists(folder + QStringLiteral("Tavelo.mdb")))
            QFile::copy(testsupport::templatePath(), folder + QStringLiteral("Tavelo.mdb"));
    }

    // The cast is unchecked: it holds only while the grid is given the CompanyListModel directly.
    // A proxy model put between them would make every helper that goes through here undefined.
    static data::CompanyListModel& model(shell::frmSocietati& window) {
        return *static_cast<data::CompanyListModel*>(window.TDBGrid1->model());
    }
    // Makes the row with this code current, as a click in the grid would. A code that is not
    // listed leaves the current row as it was, without a failure.
    static void select(shell::frmSocietati& window, const QString& code) {
        for (int row = 0; row < model(window).rowCount(); ++row)
            if (model(window).value(row, QStringLiteral("COD")).toText() == code)
                window.TDBGrid1->setCurrentIndex(model(window).index(row, 0));
    }
    static QString currentCode(shell::frmSocietati& window) {
        return model(window)
            .value(window.TDBGrid1->currentIndex().row(), QStringLiteral("COD"))
            .toText();
    }
    // Goes the way of a user, through both boxes and the button. click() runs the handler before
    // it returns, so the outcome can be checked on the next line; on a disabled button it does
    // nothing.
    static void add(shell::frmSocietati& window, const QString& code, const QString& name) {
        window.txtCod->setText(code);
        window.txtDenumire->setText(name);
        window.cmdAdauga->click();
    }

    // Nothing passes this to the window: being alive is enough for it to receive the message
    // boxes. An answer has to be queued before the click that raises the question, since the click
    // returns only after the box is done.
    ScriptedResponder responder;
    // Deletes the folder and what the test left in it when the fixture is destroyed.
    QTemporaryDir dir;
    QString folder;
    QByteArray listBytes;
};

TEST_F(CompaniesWindowTest, AddingMakesTheStampedFileAndWritesTheList) {
    shell::frmSocietati window;
    EXPECT_EQ(model(window).rowCount(), 3);

    struct Case {
        QString typedCode, typedName, code, file, stampedName;
    };
    // The code is trimmed and put in capitals, the name only trimmed, and the file is called
    // Tavelo, the code, then .mdb. So " 5" gives Tavelo5.mdb and "ab" gives TaveloAB.mdb. The
    // apostrophe is there because it would end a text literal if a code were joined into a query
    // or filter unquoted.
    for (const Case& c :
         {Case{QStringLiteral(" 5"), QStringLiteral("  Noua SRL "), QStringLiteral("5"),
               QStringLiteral("Tavelo5.mdb"), QStringLiteral("Noua SRL")},
          Case{QStringLiteral("ab"), QStringLiteral("Delta"), QStringLiteral("AB"),
               QStringLiteral("TaveloAB.mdb"), QStringLiteral("Delta")},
          Case{QStringLiteral("a'"), QStringLiteral("Apostrof"), QStringLiteral("A'"),
               QStringLiteral("TaveloA'.mdb"), QStringLiteral("Apostrof")}}) {
        SCOPED_TRACE(c.typedCode.toStdString());
        add(window, c.typedCode, c.typedName);
        ASSERT_TRUE(QFile::exists(folder + c.file));
        EXPECT_EQ(infoValue(folder + c.file, QStringLiteral("DENUMIRE")).toText(), c.stampedName);
        EXPECT_EQ(infoValue(folder + c.file, QStringLiteral("VERSIUNE")).toInt(),
                  platform::programRevision());
        // The new company becomes the current row wherever the order of the list puts it, so the
        // row is identified by its code and not by a position.
        EXPECT_EQ(currentCode(window), c.code);
        EXPECT_EQ(window.txtCod->text(), c.typedCode);  // the boxes keep their text
    }
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(data::DenumireSocietateNoua, QStringLiteral("00"));
    // Rows are kept in order of code, not of adding: A' was added after AB but comes before it,
    // because the apostrophe sorts ahead of the letter B.
    EXPECT_EQ(listRows(), (QStringList{"01|SOCIETATE|Tavelo01.mdb", "02|BETA SRL|Tavelo02.mdb",
                                       "03|GAMA|Alta03.mdb", "5|Noua SRL|Tavelo5.mdb",
                                       "A'|Apostrof|TaveloA'.mdb", "AB|Delta|TaveloAB.mdb"}));
    EXPECT_EQ(files(), (QStringList{"Alta03.mdb", "Societat.xml", "Tavelo.mdb", "Tavelo01.mdb",
                                    "Tavelo02.mdb", "Tavelo03.mdb", "Tavelo5.mdb", "TaveloA'.mdb",
                                    "TaveloAB.mdb"}));
    // Three rows from SetUp and one for each of the three cases.
    EXPECT_EQ(model(window).rowCount(), 6);

    // A listed code is found whatever it holds.
    add(window, QStringLiteral("A'"), QStringLiteral("Din nou"));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(
        responder.last().text,
        QStringLiteral("Acest cod de societate exista deja ! Adaugarea nu se poate efectua !"));
}

// Pasted text is cleaned before the list holds it: a blank for each character that XML cannot
// hold, then trimmed. The list shown, the list file and the stamped name agree, and the login's
// reader still reads the list.
TEST_F(CompaniesWindowTest, PastedTextIsCleanedBeforeTheListHoldsIt) {
    // One character outside the basic plane, which a QString holds as two surrogate units.
    // Cleaning that looked at each unit alone would take them for invalid and destroy it.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        QString typedCode, typedName, code, name, file;
    };
    // In the first name the leading 0B, the inner 01 and the closing null each become a blank, and
    // trimming leaves "Alfa Beta SRL". In the second, tab, carriage return and line feed stay, as
    // XML allows them, while the final FFFE turns into a blank and is trimmed off. The literals
    // are split after an escape because a hex escape takes in every hex digit that follows: "\x01"
    // joined to "7" would be one character.
    const Case cases[] = {
        {QStringLiteral("\x01"
                        "7"),
         QStringLiteral("\x0B"
                        "Alfa\x01"
                        "Beta SRL") +
             QChar(0),
         QStringLiteral("7"), QStringLiteral("Alfa Beta SRL"), QStringLiteral("Tavelo7.mdb")},
        {QStringLiteral("8\x0B"),
         QString::fromUtf8("a&b<c>\"' ăâîșț ") + emoji + QStringLiteral("\tx\r\ny") + QChar(0xFFFE),
         QStringLiteral("8"),
         QString::fromUtf8("a&b<c>\"' ăâîșț ") + emoji + QStringLiteral("\tx\r\ny"),
         QStringLiteral("Tavelo8.mdb")},
        // A code a file name cannot hold keeps the file in the folder.
        {QStringLiteral("a/"), QStringLiteral("Gama"), QStringLiteral("A/"), QStringLiteral("Gama"),
         QStringLiteral("TaveloA_.mdb")},
    };
    shell::frmSocietati window;
    QStringList expected = listRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        add(window, c.typedCode, c.typedName);
        const QString& file = c.file;
        ASSERT_TRUE(QFile::exists(folder + file));
        EXPECT_EQ(infoValue(folder + file, QStringLiteral("DENUMIRE")).toText(), c.name);
        // Appending is enough to get the sorted order, since 7, 8 and A/ come after 03 and are
        // added in ascending order. The row keeps the code A/ although its file has an underscore.
        expected << c.code + QLatin1Char('|') + c.name + QLatin1Char('|') + file;
    }
    EXPECT_TRUE(responder.requests().empty());
    QStringList shown;
    // Reads the rows from the model by column name, to compare what the window shows with the same
    // expected text as the file.
    for (int row = 0; row < model(window).rowCount(); ++row) {
        QStringList values;
        for (const char* column : {"COD", "DENUMIRE", "NUMEBD"})
            values << model(window).value(row, QLatin1String(column)).toText();
        shown << values.join(QLatin1Char('|'));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(listRows(), expected);
    // The three rows of SetUp and the three added, read through the function the login uses and
    // not through the helper of this test.
    EXPECT_EQ(data::CitesteListaSocietati(folder).rows.size(), 6u);

    // A name of nothing but such characters is no name.
    add(window, QStringLiteral("9"), QStringLiteral("\x01\x0B") + QChar(0));
    // The three characters become three blanks, which trim to nothing, so the name counts as
    // missing. This is the first message of the test, hence a count of 1 without a clear.
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().text, QStringLiteral("Va rugam completati denumirea societatii  !"));
    EXPECT_EQ(listRows(), expected);
}

TEST_F(CompaniesWindowTest, AddingIsRefusedWithItsMessage) {
    // The file of a company whose row is gone holds its data: it is never overwritten.
    ASSERT_TRUE(QFile::rename(folder + QStringLiteral("Tavelo03.mdb"),
                              folder + QStringLiteral("tavelox.mdb")));
    // The name on the disk is in small letters while the code "x" leads to TaveloX.mdb. The clash
    // has to be found without regard to case, also where the file system tells the two names
    // apart.
    const QByteArray unlisted = bytes(folder + QStringLiteral("tavelox.mdb"));
    const QStringList before = files();
    shell::frmSocietati window;
    struct Case {
        QString code, name, message;
    };
    // The blank code and the blank name hold only spaces, so they are refused after trimming. Code
    // 02 has both a row and a file, and the message about the row is the one given. The last
    // message carries the name built from the code, not the spelling found on the disk.
    for (const Case& c :
         {Case{QStringLiteral("  "), QStringLiteral("Noua"),
               QStringLiteral("Va rugam completati codul societatii  !")},
          Case{QStringLiteral("7"), QStringLiteral("  "),
               QStringLiteral("Va rugam completati denumirea societatii  !")},
          Case{QStringLiteral("02"), QStringLiteral("Noua"),
               QStringLiteral(
                   "Acest cod de societate exista deja ! Adaugarea nu se poate efectua !")},
          Case{QStringLiteral("x"), QStringLiteral("Noua"),
               QStringLiteral(
                   "Baza de date TaveloX.mdb exista deja ! Adaugarea nu se poate efectua !")}}) {
        SCOPED_TRACE(c.code.toStdString());
        // Drops the message of the case before, so that the count of 1 below belongs to this click
        // alone.
        responder.clear();
        add(window, c.code, c.name);
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().text, c.message);
        EXPECT_EQ(responder.last().buttons, 16);
    }
    EXPECT_EQ(bytes(folder + QStringLiteral("tavelox.mdb")), unlisted);
    EXPECT_EQ(bytes(listPath()), listBytes);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(model(window).rowCount(), 3);
    EXPECT_EQ(data::DenumireSocietateNoua, QStringLiteral("00"));
}

// A failed adding leaves no file and the list as it was. It is reported under the title of
// the step that failed: making the company's file, or the window's writing of the list.
TEST_F(CompaniesWindowTest, AddingThatFailsChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        QString title;
    };
    // Without the template no database can be made at all. With the list blocked, the failure
    // comes from writing the list, and Tavelo5.mdb must not be left in the folder. The two titles
    // differ only in the spelling, "AdaugaSocietate" against "Adauga societate", and that tells
    // the steps apart.
    for (const Case& c :
         {Case{"template missing", [this] { QFile::remove(folder + QStringLiteral("Tavelo.mdb")); },
               QStringLiteral("AdaugaSocietate")},
          Case{"list not writable", [this] { blockWithFolder(QStringLiteral("Societat.xml")); },
               QStringLiteral("Adauga societate")}}) {
        SCOPED_TRACE(c.what);
        shell::frmSocietati window;
        // Broken only after the window has read a good list, so the failure meets the adding and
        // not the opening. The listing on the next line is taken later still, so that it includes
        // the damage.
        c.breakIt();
        const QStringList before = files();
        responder.clear();
        add(window, QStringLiteral("5"), QStringLiteral("Noua"));
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
        EXPECT_EQ(responder.last().title, c.title);
        EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
        EXPECT_EQ(files(), before);
        // The row must be missing from the model too, or the window would show a company that the
        // list file does not hold.
        EXPECT_EQ(model(window).rowCount(), 3);
        EXPECT_EQ(data::DenumireSocietateNoua, QStringLiteral("00"));
        // Both cases share one folder, so the damage is repaired before the next window opens on
        // it.
        restore();
    }
}

TEST_F(CompaniesWindowTest, DeletingRemovesTheFileTheRowNames) {
    // Taken away before the window opens, to prepare the last part of the test, where row 02 names
    // a file that is not there.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("Tavelo02.mdb")));
    shell::frmSocietati window;

    select(window, QStringLiteral("03"));
    responder.answer(platform::kAnswerNo);
    window.cmdSterge->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(
        responder.last().text,
        QStringLiteral("Sunteti sigur ca doriti sa stergeti societatea : 03 - GAMA si baza de "
                       "date aferenta ?"));
    EXPECT_EQ(responder.last().title, QStringLiteral("Confirmare stergere"));
    EXPECT_EQ(responder.last().buttons, 4 + 32 + 256);
    // After "No" the list is the same to the byte, so it was not even written again with equal
    // rows.
    EXPECT_EQ(bytes(listPath()), listBytes);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Alta03.mdb")));

    responder.answer(platform::kAnswerYes);
    window.cmdSterge->click();
    // The file to delete comes from the row's NUMEBD. Row 03 names Alta03.mdb, so Tavelo03.mdb,
    // the name its code would lead to, has to survive.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Alta03.mdb")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Tavelo03.mdb")));
    EXPECT_EQ(listRows(), (QStringList{"01|SOCIETATE|Tavelo01.mdb", "02|BETA SRL|Tavelo02.mdb"}));

    // A row whose file is already gone only loses its row.
    select(window, QStringLiteral("02"));
    responder.answer(platform::kAnswerYes);
    window.cmdSterge->click();
    EXPECT_EQ(listRows(), QStringList{"01|SOCIETATE|Tavelo01.mdb"});
    EXPECT_EQ(model(window).rowCount(), 1);
    // One question for each of the three clicks. The missing Tavelo02.mdb added no error message.
    EXPECT_EQ(responder.requests().size(), 3u);
}

// "01", the company this program has open and a company another instance has open are kept,
// without a confirmation.
TEST_F(CompaniesWindowTest, DeletingIsRefusedWithItsMessage) {
    // Stands for the other instance. The registration lasts as long as this object, so it has to
    // stay a named local that lives to the end of the test.
    const data::SessionRegistration other(folder + QStringLiteral("Alta03.mdb"),
                                          QStringLiteral("ion"));
    // Moves the open company from 01 to 02. Row 01 is then refused for its code alone, and 02 for
    // being open in this program.
    data::StrConexiune = testsupport::connectionText(folder + QStringLiteral("Tavelo02.mdb"));
    shell::frmSocietati window;
    struct Case {
        QString code, message;
    };
    for (const Case& c :
         {Case{QStringLiteral("01"), QStringLiteral("Societatea cu codul 01 nu se poate sterge !")},
          Case{QStringLiteral("02"), QStringLiteral("Baza de date Tavelo02.mdb este deschisa ! "
                                                    "Stergerea nu se poate efectua !")},
          Case{QStringLiteral("03"), QStringLiteral("Baza de date Alta03.mdb este deschisa ! "
                                                    "Stergerea nu se poate efectua !")}}) {
        SCOPED_TRACE(c.code.toStdString());
        select(window, c.code);
        responder.clear();
        window.cmdSterge->click();
        // A single request, the refusal itself, shows that no confirmation was asked first.
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().text, c.message);
        EXPECT_EQ(responder.last().buttons, 16);
    }
    EXPECT_EQ(bytes(listPath()), listBytes);
    // The five databases and the list from SetUp make six, and the lock file is the seventh.
    EXPECT_EQ(files().size(), 7);  // with the lock file of the session of Alta03.mdb
    EXPECT_EQ(model(window).rowCount(), 3);
}

// A failed deletion is reported as "<number> - <description>" and keeps the row and the file.
TEST_F(CompaniesWindowTest, DeletingThatFailsChangesNothing) {
    struct Case {
        const char* what;
        QString name;     // made a folder
        QByteArray list;  // the list file afterwards; empty when it is the folder
    };
    // The first case fails on the company's file, the second on the list. In the second the list's
    // path is a folder, for which bytes() gives an empty array, so that is what is expected
    // afterwards.
    for (const Case& c :
         {Case{"file not removable", QStringLiteral("Alta03.mdb"), listBytes},
          Case{"list not writable", QStringLiteral("Societat.xml"), QByteArray()}}) {
        SCOPED_TRACE(c.what);
        shell::frmSocietati window;
        blockWithFolder(c.name);
        const QStringList before = files();
        select(window, QStringLiteral("03"));
        responder.clear();
        // Queued after the clear and before the click, so the confirmation is answered with yes
        // and the deletion really starts.
        responder.answer(platform::kAnswerYes);
        window.cmdSterge->click();
        // The confirmation comes first and the error second, so last() is the error.
        ASSERT_EQ(responder.requests().size(), 2u);
        EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("75 - ")));
        EXPECT_EQ(responder.last().buttons, 0);
        EXPECT_EQ(files(), before);
        EXPECT_EQ(bytes(listPath()), c.list);
        EXPECT_EQ(model(window).rowCount(), 3);
        restore();
    }
}

TEST_F(CompaniesWindowTest, AnUnreadableListIsReportedAndLeftAlone) {
    QFile list(listPath());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("nu este o lista");
    // Closing flushes the buffered text to the disk. The window made next reads the file by its
    // path and would otherwise find it empty.
    list.close();
    shell::frmSocietati window;
    // The report comes while the window is being constructed; it has been neither shown nor
    // clicked.
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("321 - ")));
    // With both buttons disabled neither adding nor deleting can write a new list over the one
    // that could not be read.
    EXPECT_FALSE(window.cmdAdauga->isEnabled());
    EXPECT_FALSE(window.cmdSterge->isEnabled());
    EXPECT_EQ(bytes(listPath()), QByteArray("nu este o lista"));
}

TEST_F(CompaniesWindowTest, AChildWithoutMinimiseOrMaximiseThatIesireCloses) {
    QMdiArea area;
    // No flags are passed, so the frame takes those of the window itself, and these are what the
    // test is about. The frame takes over the window and the area the frame, so nothing is deleted
    // here.
    QMdiSubWindow* frame = area.addSubWindow(new shell::frmSocietati);
    area.show();
    frame->show();
    // Without the customize hint a frame shows every button.
    EXPECT_TRUE(frame->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(frame->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    static_cast<shell::frmSocietati*>(frame->widget())->cmdIesire->click();
    // The frame can still be asked after closing: Qt puts off a deletion on close until the event
    // loop runs, and no events are processed in between.
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(bytes(listPath()), listBytes);
}

// Tab leaves the company list for the button after it, as in every list that only shows rows.
TEST_F(CompaniesWindowTest, TabLeavesTheList) {
    shell::frmSocietati window;
    window.show();
    // QApplication::focusWidget() gives a widget only while a window of the program is active, so
    // the test waits for that before it sends the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    select(window, QStringLiteral("01"));
    window.TDBGrid1->setFocus();
    QTest::keyClick(window.TDBGrid1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.cmdAdauga);
    // By default a table view uses Tab to move to the next cell. The current row staying on 01
    // shows that the key went to the focus and not to the grid's cursor.
    EXPECT_EQ(currentCode(window), QStringLiteral("01"));
}

}  // namespace
