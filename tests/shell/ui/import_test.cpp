#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

#include "data/ExchangeFile.h"
#include "data/LoginState.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/BranchExport.h"
#include "shell/HeadOfficeImport.h"
#include "shell/OtherInstance.h"
#include "shell/ui/frmImport.h"
#include "support/LoggedInCompany.h"
#include "support/TempCompany.h"
#include "support/UpgradeFolder.h"

using platform::DialogRequest;
using platform::db::Connection;
using shell::ImportOutcome;
using upgradetest::dump;
using upgradetest::rows;
namespace ex = data::exchange;

namespace {

// The head office: partners, a cost centre, a journal, its own line and lines imported before
// from branch 02 (January, and February in the period about to be imported) and from branch 03.
const char* const kCentre = R"(
INSERT INTO Vu_TER (COD, NUME, CODFISCAL) VALUES (1, 'ALFA SRL', 'RO1'), (2, 'Beta SRL', 'RO2'),
    (5, 'ŞTEFAN SRL', 'RO5');
INSERT INTO vu_cc (COD, TITLU) VALUES ('A1', 'Centru');
INSERT INTO Vu_JUR (COD, TITLU) VALUES ('BC', 'Banca centru');
UPDATE vu_PC SET TITLU = 'Furnizori centru' WHERE CONT = '401';
INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, TERT, CodIE, CodSucursala) VALUES
    (100, 1, '2026-02-10', '4111', 10, 1, NULL, NULL),
    (40, 1, '2026-01-20', '4111', 20, 2, 'I', '02'),
    (41, 1, '2026-02-10', '4111', 30, 2, 'I', '02'),
    (42, 1, '2026-02-10', '4111', 40, 2, 'I', '03');
)";

// Branch 02: a partner as the head office has it, one named like a head-office partner in
// another letter case, one with the comma-below form of a cedilla name, two new ones; a line at
// a time of day on the last day of the period.
const char* const kBranch = R"(
INSERT INTO Vu_TER (COD, NUME, CODFISCAL) VALUES (1, 'ALFA SRL', 'B1'), (3, 'beta srl', 'B3'),
    (4, 'ȘTEFAN SRL', 'B4'), (7, 'GAMA SRL', 'B7'), (9, 'Delta SRL', 'B9');
INSERT INTO vu_cc (COD, TITLU) VALUES ('a1', 'Sucursala'), ('B2', 'Nou');
INSERT INTO Vu_JUR (COD, TITLU) VALUES ('bc', 'Banca sucursala'), ('VZ', 'Vanzari');
UPDATE vu_PC SET TITLU = 'Furnizori sucursala', DEBITN = 5 WHERE CONT = '401';
INSERT INTO vu_PC (CONT, TITLU, DEBITN, CREDITN, SOLDN, CODBUG, Creare, DebitN_1, CreditN_1)
    VALUES ('4011', 'Furnizori interni', 50, 10, 40, 'B2', '2026-01-05', 7, 8);
INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, TERT) VALUES
    (1, 1, '2026-02-01', '4111', 100, 0, 1), (1, 2, '2026-02-01', '707', 0, 100, 3),
    (2, 1, '2026-03-15', '4011', 0, 50, 7), (2, 2, '2026-03-15', '601', 50, 0, 4),
    (3, 1, '2026-03-31', '5311', 5, 0, 9), (3, 2, '2026-03-31 10:00:00', '5121', 0, 5, NULL),
    (4, 1, '2026-04-01', '5311', 6, 0, 1);
)";

const QString kBranchLines = QStringLiteral(
    "SELECT NDI, NRLINIE, DATAINR, TERT FROM Vu_LINII WHERE CodSucursala = '02' AND CodIE = 'I' "
    "ORDER BY NDI, NRLINIE");

class ImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        data::StrConexiune = testsupport::connectionText(centre.path());
        data::CaleBazeDate = centre.folder();
        data::NumeBazaDate = QStringLiteral("TaveloCT.mdb");
        centreDb.execute(QString::fromUtf8(kCentre));
        branchDb.execute(QString::fromUtf8(kBranch));
    }
    void TearDown() override {
        data::StrConexiune.clear();
        data::CaleBazeDate.clear();
        data::NumeBazaDate.clear();
    }

    // Branch 02's exchange file for February and March.
    QString exportBranch() {
        const shell::ExportRequest request{branch.folder(),
                                           QStringLiteral("02"),
                                           QDate(2026, 2, 1),
                                           QDate(2026, 3, 31),
                                           0,
                                           false,
                                           QDateTime(QDate(2026, 4, 1), QTime(10, 0))};
        EXPECT_TRUE(shell::GenerateXML(request, branchDb));
        return QDir(shell::exportFolder(branch.folder(), QStringLiteral("02")))
            .filePath(shell::exportFileName(request.moment));
    }

    ImportOutcome import(const ex::Document& file) {
        Connection connection(centre.path());
        return shell::HeadOfficeImport(connection, file).run();
    }

    // A partner with a new name, copied from the file's last one.
    static void addPartner(ex::Document& file, const QString& name) {
        for (ex::Table& table : file.tables) {
            if (table.name != ex::kTerti) continue;
            std::vector<platform::Variant> row = table.rows.rows.back();
            row[static_cast<std::size_t>(table.rows.columnIndex(QStringLiteral("COD")))] = 11;
            row[static_cast<std::size_t>(table.rows.columnIndex(QStringLiteral("NUME")))] = name;
            table.rows.rows.push_back(row);
        }
    }

    // The file with the journal lines' last column left out, as an older version wrote it.
    static ex::Document withoutLastLineColumn(ex::Document file) {
        for (ex::Table& table : file.tables) {
            if (table.name != ex::kLinii) continue;
            table.rows.columns.pop_back();
            for (auto& row : table.rows.rows) row.pop_back();
        }
        return file;
    }

    // The column re-typed as text, its values as the file writes them.
    static void retype(ex::Rowset& rowset, std::size_t column) {
        rowset.columns[column].type = QStringLiteral("string");
        for (auto& row : rowset.rows) {
            platform::Variant& value = row[column];
            if (value.type() == platform::Variant::Type::Date)
                value = value.toDate().toString(Qt::ISODate);
            else if (value.type() == platform::Variant::Type::DateTime)
                value = value.toDateTime().toString(Qt::ISODate);
            else if (value.type() == platform::Variant::Type::Double)
                value = QString::number(value.toDouble(), 'g', 17);
            else if (!value.isNull())
                value = value.toText();
        }
    }

    QStringList texts() const {
        QStringList result;
        for (const DialogRequest& r : responder.requests()) result << r.text;
        return result;
    }

    testsupport::TempCompany centre{QStringLiteral("TaveloCT.mdb")};
    testsupport::TempCompany branch{QStringLiteral("Tavelo02.mdb")};
    Connection centreDb{centre.path()};
    Connection branchDb{branch.path()};
    platform::ScriptedResponder responder;
};

}  // namespace

// Partners by name with the code map, cost centres, journals and accounts that the head office
// lacks, and the branch's lines of the period after the head office's notes, replacing what the
// branch brought for the period before; imported again, the lines are there once.
TEST_F(ImportTest, BranchFileMergedAndReimportedOnce) {
    const QString path = exportBranch();
    shell::frmImport form;
    responder.answerText(path);
    form.cmdSelFile_Click();
    EXPECT_EQ(responder.last().filter, QStringLiteral("XML (Export*.XML Export*.xml)"));
    EXPECT_EQ(form.txtFileName->text(), QFileInfo(path).fileName());
    EXPECT_EQ(form.txtCodSocietate->text(), QStringLiteral("02"));
    EXPECT_EQ(form.txtDeLa->text(), QStringLiteral("01.02.2026"));
    EXPECT_EQ(form.txtPanaLa->text(), QStringLiteral("31.03.2026"));
    EXPECT_TRUE(form.optNu->isChecked());
    EXPECT_FALSE(form.optDa->isChecked());

    form.cmdImport_Click();
    EXPECT_EQ(responder.last().text, QStringLiteral("Import cu succes"));
    EXPECT_EQ(responder.last().icon, QStringLiteral("information"));
    EXPECT_EQ(form.result(), QDialog::Accepted);

    const QStringList partners = {"1|ALFA SRL|RO1", "2|Beta SRL|RO2", "5|ŞTEFAN SRL|RO5",
                                  "6|GAMA SRL|B7", "7|Delta SRL|B9"};
    const QStringList associations = {"3|2|02", "4|5|02", "7|6|02", "9|7|02"};
    const auto checkMasterData = [&] {
        EXPECT_EQ(rows(centreDb, QStringLiteral("SELECT COD, NUME, CODFISCAL FROM Vu_TER ORDER BY "
                                                "COD")),
                  partners);
        EXPECT_EQ(rows(centreDb, QStringLiteral("SELECT * FROM \"Terti - Asocieri CS\" ORDER BY "
                                                "ID_TertSucursala")),
                  associations);
        EXPECT_EQ(rows(centreDb, QStringLiteral("SELECT COD, TITLU FROM vu_cc ORDER BY COD")),
                  (QStringList{"A1|Centru", "B2|Nou"}));
        EXPECT_EQ(rows(centreDb, QStringLiteral("SELECT COD, TITLU FROM Vu_JUR ORDER BY COD")),
                  (QStringList{"BC|Banca centru", "OD|OPERATIUNI DIVERSE", "VZ|Vanzari"}));
        EXPECT_EQ(rows(centreDb, QStringLiteral("SELECT * FROM vu_PC WHERE CONT IN ('401', "
                                                "'4011') ORDER BY CONT")),
                  (QStringList{"401|Furnizori centru|0.0|0.0|0.0||0|NULL|0.0|0.0",
                               "4011|Furnizori interni|0.0|0.0|0.0|NULL|0|NULL|0.0|0.0"}));
        EXPECT_EQ(centreDb.scalar(QStringLiteral("SELECT count(*) FROM vu_PC")).toInt(), 634);
    };
    checkMasterData();
    // Notes 1 to 3 follow note 100; February's earlier import from 02 is replaced, January's
    // stays, and so do branch 03's line and the head office's own.
    EXPECT_EQ(rows(centreDb, kBranchLines),
              (QStringList{"40|1|2026-01-20|2", "101|1|2026-02-01|1", "101|2|2026-02-01|2",
                           "102|1|2026-03-15|6", "102|2|2026-03-15|5", "103|1|2026-03-31|7",
                           "103|2|2026-03-31 10:00:00|NULL"}));
    EXPECT_EQ(rows(centreDb, QStringLiteral("SELECT NDI FROM Vu_LINII WHERE ifnull(CodSucursala, "
                                            "'') <> '02' ORDER BY NDI")),
              (QStringList{"42", "100"}));

    responder.clear();
    EXPECT_EQ(import(ex::readFile(path)), ImportOutcome::Imported);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Import cu succes")});
    checkMasterData();
    EXPECT_EQ(rows(centreDb, kBranchLines),
              (QStringList{"40|1|2026-01-20|2", "104|1|2026-02-01|1", "104|2|2026-02-01|2",
                           "105|1|2026-03-15|6", "105|2|2026-03-15|5", "106|1|2026-03-31|7",
                           "106|2|2026-03-31 10:00:00|NULL"}));

    // The same file with every column re-typed as text: its values are taken for what they
    // are and stored as those of the typed file, only under the next notes.
    const auto imported = [&] {
        QStringList lines;
        for (const QString& line :
             rows(centreDb, QStringLiteral("SELECT *, typeof(DATAINR), typeof(DEBIT), "
                                           "typeof(TERT), typeof(TVAINC) FROM Vu_LINII WHERE "
                                           "CodSucursala = '02' AND NDI > 100 ORDER BY rowid")))
            lines << line.section(QLatin1Char('|'), 1);
        return lines;
    };
    const QStringList typed = imported();
    responder.clear();
    ex::Document asText = ex::readFile(path);
    for (ex::Table& table : asText.tables)
        for (std::size_t c = 0; c < table.rows.columns.size(); ++c) retype(table.rows, c);
    EXPECT_EQ(import(ex::read(ex::write(asText))), ImportOutcome::Imported);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Import cu succes")});
    checkMasterData();
    EXPECT_EQ(imported(), typed);
    EXPECT_EQ(
        centreDb.scalar(QStringLiteral("SELECT min(NDI) FROM Vu_LINII WHERE NDI > 100")).toInt(),
        107);
}

// A head office's file brings master data only; an open company without partners takes the
// file's partners under codes from 1; a file with an empty partner table adds none.
TEST_F(ImportTest, HeadOfficeFileAndEmptyPartnerTables) {
    centreDb.execute(QStringLiteral("DELETE FROM Vu_TER"));
    const QStringList lines = rows(centreDb, QStringLiteral("SELECT * FROM Vu_LINII"));
    ex::Document file;
    file.header = {QStringLiteral("02"), QDate(2026, 1, 1), QDate(2026, 12, 31), 0, true};
    const auto add = [&](const QString& name, const char* sql) {
        file.tables.push_back({name, ex::rowsetOfQuery(branchDb, QString::fromLatin1(sql))});
    };
    add(ex::kTerti, "SELECT * FROM Vu_TER");
    add(ex::kPlanConturi, "SELECT * FROM vu_PC");
    add(ex::kCC, "SELECT * FROM vu_cc");
    add(ex::kJurnale, "SELECT * FROM Vu_JUR");

    EXPECT_EQ(import(file), ImportOutcome::Imported);
    EXPECT_EQ(
        rows(centreDb, QStringLiteral("SELECT COD, NUME FROM Vu_TER ORDER BY COD")),
        (QStringList{"1|ALFA SRL", "2|beta srl", "3|ȘTEFAN SRL", "4|GAMA SRL", "5|Delta SRL"}));
    EXPECT_EQ(rows(centreDb, QStringLiteral("SELECT * FROM Vu_LINII")), lines);
    EXPECT_EQ(centreDb.scalar(QStringLiteral("SELECT TITLU FROM Vu_JUR WHERE COD = 'VZ'")).toText(),
              QStringLiteral("Vanzari"));

    file.tables.front().rows.rows.clear();
    EXPECT_EQ(import(file), ImportOutcome::Imported);
    EXPECT_EQ(centreDb.scalar(QStringLiteral("SELECT count(*) FROM Vu_TER")).toInt(), 5);
    EXPECT_EQ(
        centreDb.scalar(QStringLiteral("SELECT count(*) FROM \"Terti - Asocieri CS\"")).toInt(), 0);
    EXPECT_EQ(texts(), QStringList(2, QStringLiteral("Import cu succes")));
}

// The open company's own file, whatever the letter case of its code, is refused untouched.
TEST_F(ImportTest, OwnFileRefused) {
    const ex::Document branchFile = ex::readFile(exportBranch());
    const QString before = dump(centreDb);
    for (const char* code : {"CT", "ct"}) {
        SCOPED_TRACE(code);
        responder.clear();
        ex::Document file = branchFile;
        file.header.codCC = QLatin1String(code);
        EXPECT_EQ(import(file), ImportOutcome::Refused);
        EXPECT_EQ(texts(), QStringList{QStringLiteral("Sucursala cu codul ") + QLatin1String(code) +
                                       QStringLiteral(" este sociatatea pe care lucrati acum, nu "
                                                      "puteti face import")});
        EXPECT_EQ(responder.last().icon, QStringLiteral("information"));
        EXPECT_EQ(dump(centreDb), before);
    }
}

// A damaged file is refused when chosen: one that does not load with its own message, a fault
// of its header or of a table with the report of the routine that reads that part. The file
// chosen before it is dropped too, so the import has nothing to run on.
TEST_F(ImportTest, DamagedFileRefusedWhenChosen) {
    const QString good = exportBranch();
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    const auto report = [](const char* description, const char* routine) {
        return QStringLiteral(
                   "Eroare 321 - Invalid file format: %1 in procedura %2 din Form "
                   "frmImport Linia: 0")
            .arg(QLatin1String(description), QLatin1String(routine));
    };
    const struct {
        const char* name;
        QByteArray content;
        QString message;
        QString icon;
    } cases[] = {
        {"truncated", text.left(text.size() / 2),
         QStringLiteral("Fisierul XML nu poate fi incarcat"), QString()},
        {"wrong root", QByteArray(text).replace("<IE>", "<XE>").replace("</IE>", "</XE>"),
         report("the root element is XE, not IE", "GetXMLHeader"), QStringLiteral("critical")},
        {"a start date that is no date",
         QByteArray(text).replace("<DataInceput>01.02.2026<", "<DataInceput>1 februarie<"),
         report("header DataInceput '1 februarie' is no date", "GetXMLHeader"),
         QStringLiteral("critical")},
        {"no cost centres", QByteArray(text).replace("<CC>", "<CX>").replace("</CC>", "</CX>"),
         report("no table CC", "XMLNode2Recordset"), QStringLiteral("critical")},
    };
    const QString before = dump(centreDb);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(centre.folder()).filePath(QStringLiteral("Export_rau.xml"));
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(c.content);
        damaged.close();
        shell::frmImport form;
        responder.answerText(good).answerText(path);
        form.cmdSelFile_Click();
        ASSERT_EQ(form.txtCodSocietate->text(), QStringLiteral("02"));
        responder.clear();
        form.cmdSelFile_Click();
        ASSERT_EQ(responder.requests().size(), 2u);
        const DialogRequest& shown = responder.last();
        EXPECT_EQ(shown.kind, DialogRequest::Kind::ProgramMessage);
        EXPECT_EQ(shown.text, c.message);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.buttons & 7, platform::kMsgOkOnly);
        EXPECT_EQ(shown.title, platform::productName());
        EXPECT_TRUE(form.txtFileName->text().isEmpty());
        EXPECT_TRUE(form.txtCodSocietate->text().isEmpty());
        EXPECT_FALSE(form.optNu->isChecked());

        responder.clear();
        form.cmdImport_Click();
        EXPECT_EQ(texts(), QStringList{QStringLiteral("Selectati fisierul pentru import")});
        EXPECT_EQ(responder.last().icon, QStringLiteral("exclamation"));
        EXPECT_EQ(dump(centreDb), before);
    }
}

// A step that fails after others have merged reports itself and the whole import is rolled
// back: the company's tables, the work tables and the associations are as before.
TEST_F(ImportTest, AFailingStepRollsBackEverything) {
    const ex::Document branchFile = ex::readFile(exportBranch());
    ASSERT_EQ(import(branchFile), ImportOutcome::Imported);  // the work tables hold rows
    const ex::Document withoutColumn = withoutLastLineColumn(branchFile);
    const struct {
        const char* name;
        const char* trigger;
        const ex::Document& file;
        QString report;
        bool systemBox;
    } cases[] = {
        {"a rowset with a missing column", nullptr, withoutColumn,
         QStringLiteral("Versiunile dintre bazele de date de Export si Import sunt diferite, nu am "
                        "putut importa: Vu_Linii"),
         false},
        {"the partner merge", "BEFORE INSERT ON Vu_TER", branchFile,
         QStringLiteral(" - refuzat in procedura PrelTerti din Form frmImport Linia: 0"), true},
        {"the line merge", "BEFORE INSERT ON Vu_LINII", branchFile,
         QStringLiteral(" - refuzat in procedura PrelLinii din Form frmImport Linia: 0"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        centreDb.execute(QStringLiteral("DROP TRIGGER IF EXISTS refuz"));
        if (c.trigger)
            centreDb.execute(QStringLiteral("CREATE TRIGGER refuz %1 BEGIN SELECT RAISE(ABORT, "
                                            "'refuzat'); END")
                                 .arg(QLatin1String(c.trigger)));
        const QString before = dump(centreDb);
        responder.clear();
        ex::Document file = c.file;
        addPartner(file, QStringLiteral("OMEGA SRL"));  // one the partner merge adds

        EXPECT_EQ(import(file), ImportOutcome::Failed);
        ASSERT_EQ(responder.requests().size(), 2u);
        EXPECT_TRUE(responder.requests()[0].text.endsWith(c.report))
            << responder.requests()[0].text.toStdString();
        EXPECT_EQ(responder.requests()[0].kind, c.systemBox ? DialogRequest::Kind::StandardMessage
                                                            : DialogRequest::Kind::ProgramMessage);
        EXPECT_EQ(responder.requests()[0].icon, QStringLiteral("critical"));
        EXPECT_EQ(responder.last().text, QStringLiteral("Importul nereusit"));
        EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
        EXPECT_EQ(dump(centreDb), before);
    }
}

// The boxes of a failed import come once its transaction has ended: while each is open another
// instance can write to the company file.
TEST_F(ImportTest, BoxesShownWithTheFileFreeToWrite) {
    const ex::Document branchFile = ex::readFile(exportBranch());
    const ex::Document withoutColumn = withoutLastLineColumn(branchFile);
    const struct {
        const char* name;
        const char* sql;
        const ex::Document& file;
    } cases[] = {
        {"a rowset with a missing column", "", withoutColumn},
        {"an error in the line merge",
         "CREATE TRIGGER refuz BEFORE INSERT ON Vu_LINII BEGIN SELECT RAISE(ABORT, 'refuzat'); END",
         branchFile},
        {"a closed month", "INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)", branchFile},
    };
    testsupport::OtherInstance other(centre.path(), false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        centreDb.execute(QStringLiteral("DROP TRIGGER IF EXISTS refuz; DELETE FROM VU_INCHIDERI"));
        if (*c.sql) centreDb.execute(QString::fromLatin1(c.sql));
        responder.clear();
        QStringList locked;
        for (int box = 0; box < 2; ++box)
            responder.answerWith([&](const DialogRequest& request, QWidget*) {
                try {
                    other.run("BEGIN IMMEDIATE; ROLLBACK");
                } catch (const std::runtime_error&) {
                    locked << request.text;
                }
                platform::DialogAnswer ok;
                ok.value = platform::kAnswerOk;
                return ok;
            });
        EXPECT_EQ(import(c.file), ImportOutcome::Failed);
        EXPECT_EQ(responder.requests().size(), 2u);
        EXPECT_EQ(locked, QStringList());
    }
}

// A file whose values do not fit the head office's columns (its rowsets re-typed as text), or
// with a line outside its own period, is refused naming the table, row and column; the head
// office stays row for row as it was.
TEST_F(ImportTest, ValuesThatDoNotFitAndLinesOutsideThePeriodRefused) {
    const ex::Document branchFile = ex::readFile(exportBranch());
    const QString before = dump(centreDb);
    const struct {
        const char* name;
        const QString& table;
        const char* column;
        std::size_t row;  // from 1
        platform::Variant value;
        const char* says;
    } cases[] = {
        {"a debit that is no number", ex::kLinii, "DEBIT", 2, "abc",
         "tabela Linii, randul 2, coloana DEBIT: 'abc' nu este un numar"},
        {"a date not in ISO form", ex::kLinii, "DATAINR", 5, "31/03/2026",
         "tabela Linii, randul 5, coloana DATAINR: '31/03/2026' nu este o data aaaa-ll-zz"},
        {"a partner that is no code", ex::kLinii, "TERT", 3, "x",
         "tabela Linii, randul 3, coloana TERT: 'x' nu este un numar intreg"},
        {"a partner code beyond 64 bits", ex::kTerti, "COD", 4, "9223372036854775808",
         "tabela Terti, randul 4, coloana COD: '9223372036854775808' nu este un numar intreg"},
        {"a line after the period", ex::kLinii, "DATAINR", 6, "2026-04-01",
         "tabela Linii, randul 6, coloana DATAINR: '01.04.2026' nu este in perioada "
         "fisierului 01.02.2026 - 31.03.2026"},
        {"a line without a date", ex::kLinii, "DATAINR", 1, platform::Variant::null(),
         "tabela Linii, randul 1, coloana DATAINR: '' nu este in perioada fisierului "
         "01.02.2026 - 31.03.2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        responder.clear();
        ex::Document file = branchFile;
        for (ex::Table& table : file.tables) {
            if (table.name != c.table) continue;
            const int column = table.rows.columnIndex(QLatin1String(c.column));
            retype(table.rows, static_cast<std::size_t>(column));
            table.rows.rows[c.row - 1][static_cast<std::size_t>(column)] = c.value;
        }
        EXPECT_EQ(import(ex::read(ex::write(file))), ImportOutcome::Failed);
        EXPECT_EQ(texts(),
                  (QStringList{QStringLiteral("Nu am putut importa: ") + QString::fromUtf8(c.says),
                               QStringLiteral("Importul nereusit")}));
        EXPECT_EQ(responder.requests()[0].icon, QStringLiteral("critical"));
        EXPECT_EQ(dump(centreDb), before);
    }
}

// A period that reaches into a closed month or before the financial year is refused with the
// closed month's message; nothing is written.
TEST_F(ImportTest, APeriodClosedOrBeforeTheYearRefused) {
    const ex::Document branchFile = ex::readFile(exportBranch());
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"March closed", "INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)"},
        {"February closed", "INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 2)"},
        {"the year starting in March", "UPDATE vu_PAR SET DATAIN = '2026-03-01'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        responder.clear();
        centreDb.execute(QStringLiteral("DELETE FROM VU_INCHIDERI"));
        centreDb.execute(QString::fromUtf8(c.sql));
        const QString before = dump(centreDb);
        EXPECT_EQ(import(branchFile), ImportOutcome::Failed);
        EXPECT_EQ(texts(), (QStringList{QStringLiteral("Inregistrarea este efectuata intr-o "
                                                       "perioada care este inchisa"),
                                        QStringLiteral("Importul nereusit")}));
        EXPECT_EQ(dump(centreDb), before);
    }
}

// A note that does not balance to the ban, or a line whose partner the file's partner table
// lacks (its code would name another partner, or none, in the head office), is refused naming
// the file's notes and partners; nothing is written.
TEST_F(ImportTest, NotesThatDoNotBalanceOrUnknownPartnersRefused) {
    const ex::Document branchFile = ex::readFile(exportBranch());
    const auto column = [](const ex::Rowset& rows, const char* name) {
        return static_cast<std::size_t>(rows.columnIndex(QLatin1String(name)));
    };
    // The file with one line of its journal lines, or one partner, edited or taken out.
    const auto edited = [&](const QString& table, int code, int line,
                            const std::function<void(ex::Rowset&, std::size_t)>& edit) {
        ex::Document file = branchFile;
        for (ex::Table& t : file.tables) {
            if (t.name != table) continue;
            const std::size_t key = column(t.rows, table == ex::kLinii ? "NDI" : "COD");
            for (std::size_t r = 0; r < t.rows.rows.size(); ++r)
                if (t.rows.rows[r][key].toInt() == code &&
                    (line == 0 || t.rows.rows[r][column(t.rows, "NRLINIE")].toInt() == line))
                    edit(t.rows, r);
        }
        return file;
    };
    const auto removed = [](ex::Rowset& rows, std::size_t r) {
        rows.rows.erase(rows.rows.begin() + static_cast<std::ptrdiff_t>(r));
    };
    const QString unbalanced =
        QStringLiteral("Nu am putut importa: Total DEBIT nu este egal cu Total CREDIT in notele ");
    const QString unknown = QStringLiteral(
        "Nu am putut importa: tertii acestor linii lipsesc din tabela Terti a "
        "fisierului: ");
    const struct {
        const char* name;
        ex::Document file;
        QStringList refusals;
    } cases[] = {
        {"a line removed", edited(ex::kLinii, 2, 2, removed), {unbalanced + "2"}},
        {"an amount edited by a ban",
         edited(ex::kLinii, 1, 1,
                [&](ex::Rowset& rows, std::size_t r) {
                    rows.rows[r][column(rows, "DEBIT")] = 100.01;
                }),
         {unbalanced + "1"}},
        {"a partner missing", edited(ex::kTerti, 9, 0, removed), {unknown + "9 (nota 3)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        responder.clear();
        const QString before = dump(centreDb);
        EXPECT_EQ(import(c.file), ImportOutcome::Failed);
        EXPECT_EQ(texts(), c.refusals + QStringList{QStringLiteral("Importul nereusit")});
        EXPECT_EQ(responder.requests()[0].icon, QStringLiteral("critical"));
        EXPECT_EQ(dump(centreDb), before);
    }
}
