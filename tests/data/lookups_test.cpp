/*
 * Checks the look-ups that decide whether a code exists, fetch single names and accounts, and fill
 * combo box lists, against a company file seeded with known rows. Fixture tests log in to a
 * temporary company, add master rows, call one function and compare both its result and the
 * dialogs it asked for. The scripted responder records those dialogs, so a silent answer and an
 * answer with an error box are told apart. Key accounts and the connection text are globals of the
 * data module, which is why the tests that set them also clear them.
 */
#include "data/Lookups.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "data/DatabaseAccess.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "support/LoggedInCompany.h"
#include "support/OlderNames.h"

using namespace data;
using platform::DialogRequest;
using platform::ScriptedResponder;

namespace {

// A company with a few master rows and one posted line (journal CMP, account 401, cost centre
// CC1, partner 1, operation 101). The template brings the operation codes and EUR.
class LookupsTest : public ::testing::Test {
protected:
    // Runs after the fixture's members are built, so ExecutaSQL already has a logged-in company to
    // work on. The rows are chosen to differ in one property at a time: an account without a
    // title, one marked unusable, a journal without an account, a journal type in lower case, an
    // unusable partner. Changing a row here shifts expected lists and counts in several tests
    // below.
    void SetUp() override {
        ExecutaSQL(QStringLiteral(
            "DELETE FROM vu_PC;"
            "INSERT INTO vu_PC (CONT, TITLU, NeUtilizabil) VALUES ('401', 'FURNIZORI', 0),"
            " ('4111', 'CLIENTI', 0), ('5121', NULL, 0), ('6', 'CHELTUIELI', -1);"
            "DELETE FROM Vu_JUR;"
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP, CODOPER) VALUES"
            " ('CMP', 'CUMPARARI', '401', 'C', 101), ('BNC', 'BANCA', '5121', 'B', NULL),"
            " ('CAS', 'CASA', NULL, 'R', NULL), ('VNZ', 'VANZARI', '4111', 'v', NULL);"
            "INSERT INTO Vu_TER (COD, NUME, TIP, UTILIZABIL) VALUES (1, 'Alfa SRL', 'F', 'D'),"
            " (2, 'Beta SA', 'C', 'D'), (3, 'Gama', 'M', 'D'), (4, 'Delta', 'F', 'N'),"
            " (5, 'O''Brien', 'P', 'D');"
            "DELETE FROM vu_COTE;"
            "INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426', 19), (2, '4428', 5.5),"
            " (3, '4427', 19), (4, '44_6', 1), (5, 'TVA DEDUCTIBILA', 19), (6, 'FARA TVA', NULL),"
            " (7, 'TVA DEDUCTIBILA', 9);"
            "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES ('CC1', 'PRODUCTIE', 'D', "
            "NULL),"
            " ('T1', 'TREZORERIE', 'D', 'T'), ('CC', 'TOTAL', 'N', NULL);"
            "INSERT INTO vu_CC_VAL (COD) VALUES ('CC1');"
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, CONT, CODBUG, TERT, CODOPER)"
            " VALUES (1, 1, 'CMP', '401', 'CC1', 1, 101)"));
        // The key accounts are set by hand to match CONT values in the seeded rates, because the
        // VAT lists pick their rates by these accounts.
        ContTVACumparare = QStringLiteral("4426");
        ContTVAVanzare = QStringLiteral("4427");
        ContTVANeexigibila = QStringLiteral("4428");
    }
    // The key accounts are globals and outlive the fixture; left filled, they would reach later
    // tests in the same process.
    void TearDown() override {
        ContTVACumparare.clear();
        ContTVAVanzare.clear();
        ContTVANeexigibila.clear();
    }

    // The order of declaration matters: company is a reference into login, so login has to be
    // built before it.
    testsupport::LoggedInCompany login;
    testsupport::TempCompany& company = login.company;
    ScriptedResponder responder;
};

// Brackets and bars keep list borders visible in a failure message: an empty list prints as [],
// and two items as [a|b].
QString describe(const QStringList& items) {
    return QLatin1Char('[') + items.join(QStringLiteral("|")) + QLatin1Char(']');
}

}  // namespace

// Runs one table through the kinds Exista knows, with a hit and usually a miss for each. An
// unknown kind and a value of the wrong type both return false, so the expected dialog is needed
// to tell them from a plain miss.
TEST_F(LookupsTest, ExistaByKind) {
    // Which dialog a case expects: none, the box for an unknown kind, or the box for a conversion
    // error inside Exista.
    enum class Shown { Nothing, Eroare, ExistaBox };
    struct Case {
        const char* value;
        const char* kind;
        bool expected;
        Shown shown;
    };
    // The user name is stored with a comma below the S and the partner name with a cedilla. The
    // cases then ask for the user in both forms and for the partner in the other one, so the match
    // has to bridge both directions.
    ExecutaSQL(
        QStringLiteral("INSERT INTO UTILIZATORI (NUME, PAROLA, TIP) VALUES ('ȘTEFAN', 'x', "
                       "1); INSERT INTO Vu_TER (COD, NUME) VALUES (6, 'PĂDURE ŞI FIII')"));
    // Near misses guard the exactness of the match: 411 is a prefix of 4111 and still not found,
    // and T1 exists as a cost centre but not in posted lines or in budgets.
    const Case cases[] = {
        {"ADMIN", "UTILIZATOR", true, Shown::Nothing},
        {"nimeni", "UTILIZATOR", false, Shown::Nothing},
        // names compare in any letter case beyond ASCII too, ş/ș and ţ/ț alike
        {"ștefan", "UTILIZATOR", true, Shown::Nothing},
        {"ştefan", "UTILIZATOR", true, Shown::Nothing},
        {"stefan", "UTILIZATOR", false, Shown::Nothing},
        {"alfa srl", "TERT", true, Shown::Nothing},
        {"O'Brien", "TERT", true, Shown::Nothing},  // a quote is only data
        {"Omega", "TERT", false, Shown::Nothing},
        {"pădure și fiii", "TERT", true, Shown::Nothing},
        {"padure si fiii", "TERT", false, Shown::Nothing},
        {"cmp", "CodJurnal", true, Shown::Nothing},
        {"XYZ", "CodJurnal", false, Shown::Nothing},
        {"4111", "Cont", true, Shown::Nothing},
        {"411", "Cont", false, Shown::Nothing},
        {"401", "OperTert", true, Shown::Nothing},
        {"4426", "OperTert", false, Shown::Nothing},
        {"4426", "OperTVA", true, Shown::Nothing},
        {"eur", "CodValuta", true, Shown::Nothing},
        {"USD", "CodValuta", false, Shown::Nothing},
        {"T1", "CodCentruCost", true, Shown::Nothing},
        {"101", "CodOperLinii", true, Shown::Nothing},
        {"102", "CodOperLinii", false, Shown::Nothing},
        {"abc", "CodOperLinii", false, Shown::ExistaBox},  // not a number
        {"101", "CodOperJurnale", true, Shown::Nothing},
        {"401", "ContLinii", true, Shown::Nothing},
        {"4111", "ContLinii", false, Shown::Nothing},
        {"Cmp", "JurnalLinii", true, Shown::Nothing},
        {"BNC", "JurnalLinii", false, Shown::Nothing},
        {"CC1", "CentreCostLinii", true, Shown::Nothing},
        {"T1", "CentreCostLinii", false, Shown::Nothing},
        {"CC1", "Bugete", true, Shown::Nothing},
        {"T1", "Bugete", false, Shown::Nothing},
        {"1", "TertiLinii", true, Shown::Nothing},
        {"2", "TertiLinii", false, Shown::Nothing},
        {"4111", "ContOperatiuni", true, Shown::Nothing},
        {"5121", "ContOperatiuni", false, Shown::Nothing},
        {"5121", "ContJurnale", true, Shown::Nothing},
        {"6", "ContJurnale", false, Shown::Nothing},
        {"", "SI", true, Shown::Nothing},        // the value is not used
        {"4111", "cont", false, Shown::Eroare},  // kinds compare exactly
        {"4111", "Conturi", false, Shown::Eroare},
    };
    for (const Case& c : cases) {
        const QString label = QStringLiteral("%1 / %2").arg(QLatin1String(c.kind), c.value);
        // Empties the recorded dialogs, so that the counts below belong to this case alone.
        responder.clear();
        EXPECT_EQ(Exista(QString::fromUtf8(c.value), QLatin1String(c.kind)), c.expected)
            << label.toStdString();
        // The count is asserted before last() is read, since last() needs a recorded dialog; a
        // failed ASSERT leaves the test at that point.
        switch (c.shown) {
            case Shown::Nothing:
                EXPECT_TRUE(responder.requests().empty()) << label.toStdString();
                break;
            case Shown::Eroare:
                ASSERT_EQ(responder.requests().size(), 1u) << label.toStdString();
                EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
                EXPECT_EQ(responder.last().text, QStringLiteral("EROARE"));
                EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
                break;
            case Shown::ExistaBox:
                ASSERT_EQ(responder.requests().size(), 1u) << label.toStdString();
                // The error is reported in a standard box titled with the function's name and is
                // not thrown, so the caller just sees false.
                EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
                EXPECT_EQ(responder.last().text, QStringLiteral("13 - Type mismatch"));
                EXPECT_EQ(responder.last().title, QStringLiteral("Exista"));
                EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
                break;
        }
    }
}

// A file not yet upgraded has NOCASE name columns: the look-ups name their collation.
TEST_F(LookupsTest, ExistaNamesInAFileNotYetUpgraded) {
    // The columns are changed before the two names are inserted. SQLite's NOCASE folds ASCII
    // letters only, so a comparison left to the column's own collation would miss both names.
    testsupport::giveNamesNoCase(company.path());
    ExecutaSQL(
        QStringLiteral("INSERT INTO UTILIZATORI (NUME, PAROLA, TIP) VALUES ('ȘTEFAN', 'x', "
                       "1); INSERT INTO Vu_TER (COD, NUME) VALUES (6, 'PĂDURE ŞI FIII')"));
    EXPECT_TRUE(Exista(QStringLiteral("ştefan"), QStringLiteral("UTILIZATOR")));
    EXPECT_TRUE(Exista(QStringLiteral("pădure și fiii"), QStringLiteral("TERT")));
    // Folding covers letter case and the comma or cedilla form, not the mark itself: a plain s is
    // still another letter.
    EXPECT_FALSE(Exista(QStringLiteral("padure si fiii"), QStringLiteral("TERT")));
    EXPECT_TRUE(responder.requests().empty());
}

// With no operation of type S left the answer turns false, even though the value passed is "S".
// The kind asks about the operations table, not about the value.
TEST_F(LookupsTest, ExistaSIWithoutOperationsOfThatType) {
    ExecutaSQL(QStringLiteral("DELETE FROM vu_oper WHERE TIP = 'S'"));
    EXPECT_FALSE(Exista(QStringLiteral("S"), QStringLiteral("SI")));
}

// The table name matches in any letter case, as VU_PC finds vu_PC. A connection that was never
// opened gives false, with neither an exception nor a dialog.
TEST_F(LookupsTest, ExistaTabelaIsSilent) {
    Connection database(company.path());
    EXPECT_TRUE(ExistaTabela(QStringLiteral("VU_PC"), database));
    EXPECT_FALSE(ExistaTabela(QStringLiteral("Lipsa"), database));
    EXPECT_FALSE(ExistaTabela(QStringLiteral("qryContLinii"), database));  // a view is no table
    Connection closed;
    EXPECT_FALSE(ExistaTabela(QStringLiteral("vu_PC"), closed));
    EXPECT_TRUE(responder.requests().empty());
}

// Sets the failure styles side by side. GetContJurnal throws for an unknown journal and for a Null
// account, while CautaContJurnal returns an empty string for both. GetNumeTert returns an empty
// string for an unknown code but throws when the code is not a number.
TEST_F(LookupsTest, SingleLookups) {
    EXPECT_EQ(GetNumeTert(QStringLiteral("1")), QStringLiteral("Alfa SRL"));
    EXPECT_EQ(GetNumeTert(QStringLiteral("99")), QString());
    EXPECT_THROW(GetNumeTert(QStringLiteral("x")), platform::Error);

    EXPECT_EQ(GetContJurnal(QStringLiteral("cmp")), QStringLiteral("401"));
    EXPECT_THROW(GetContJurnal(QStringLiteral("ZZZ")), platform::Error);
    EXPECT_THROW(GetContJurnal(QStringLiteral("CAS")), platform::Error);  // Null account

    EXPECT_EQ(CautaContJurnal(QStringLiteral("CMP")), QStringLiteral("401"));
    EXPECT_EQ(CautaContJurnal(QStringLiteral("ZZZ")), QString());
    EXPECT_EQ(CautaContJurnal(QStringLiteral("CAS")), QString());

    // The longest seeded account codes, 4111 and 5121, have four characters.
    EXPECT_EQ(GetMaxLengthCONT(), 4);
    EXPECT_EQ(GetNumeFirma(), QStringLiteral("SOCIETATE NOUA"));
    EXPECT_TRUE(responder.requests().empty());

    // Both sources are emptied at once, yet one dialog is expected: no accounts is a normal 0,
    // while a Null company name is an error that GetNumeFirma reports before returning an empty
    // string.
    ExecutaSQL(QStringLiteral("DELETE FROM vu_PC; UPDATE Vu_Info SET DENUMIRE = NULL"));
    EXPECT_EQ(GetMaxLengthCONT(), 0);
    EXPECT_EQ(GetNumeFirma(), QString());
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.contains(
        QStringLiteral(" in procedura GetNumeFirma din Module Module1")));
}

// Pins the grouping of type codes: 129 and 202 give 1, 7 and 135 give 2, 3, 11 and 131 give 0. The
// result -1 is shared by 203 and 0, so a caller cannot tell those two apart.
TEST(LookupsText, CategorieTipCamp) {
    const std::pair<long, int> cases[] = {{203, -1}, {202, 1}, {135, 2}, {11, 0}, {3, 0},
                                          {131, 0},  {129, 1}, {7, 2},   {0, -1}};
    for (const auto& [type, expected] : cases) EXPECT_EQ(CategorieTipCamp(type), expected) << type;
}

// The key is found in any letter case and its value runs to the next semicolon or to the end of
// the text. Without the key the result is empty.
TEST(LookupsText, DataSourceAndCompanyCode) {
    EXPECT_EQ(getDataSource(QStringLiteral(
                  "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Baze\\Tavelo01.mdb;Mode=Read")),
              QStringLiteral("C:\\Baze\\Tavelo01.mdb"));
    EXPECT_EQ(getDataSource(QStringLiteral("data source=/baze/Tavelo02.mdb")),
              QStringLiteral("/baze/Tavelo02.mdb"));
    EXPECT_EQ(getDataSource(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0")), QString());

    // The code is the run of digits after the maker word, kept as text so that 01 does not lose
    // its zero. Both slash styles have to be understood to find the file name.
    const std::pair<const char*, const char*> codes[] = {
        {"/baze/Tavelo01.mdb", "01"},
        {"C:\\Baze\\TAVELO123.mdb", "123"},
        {"/tavelo9/Firma.mdb", ""},  // the maker word only counts in the file name
        {"/baze/Tavelo.mdb", ""},
    };
    for (const auto& [path, code] : codes) {
        // GetCodSocietate takes no argument and reads the global connection text, so that is set
        // anew for each path and cleared after the loop.
        StrConexiune = testsupport::connectionText(QString::fromUtf8(path));
        EXPECT_EQ(GetCodSocietate(), QString::fromUtf8(code)) << path;
    }
    StrConexiune.clear();
}

// The control's name selects the query, the item format and whether the filter is used. Item texts
// and their order are compared exactly.
TEST_F(LookupsTest, FillComboBoxListsByControlName) {
    struct Case {
        const char* control;
        const char* filter;
        QStringList expected;
    };
    // The partner lists differ in what they leave out. cboFurnizori takes types F and M but drops
    // Delta, which is not usable, while cboTertDeLa with 'M','F' keeps Delta. Filter C brings Gama
    // too, whose type is M. Rates are written with a decimal comma, so 5.5 on account 4428 becomes
    // 4428_5,5.
    const Case cases[] = {
        // The account without a title stays, as "5121-"; the unusable one is left out.
        {"cboContla", "", {"401-FURNIZORI", "4111-CLIENTI", "5121-"}},
        {"cboCodJurnal", "", {"BNC-BANCA", "CAS-CASA", "CMP-CUMPARARI", "VNZ-VANZARI"}},
        {"cboJurnalVanzare", "", {"CAS-CASA", "VNZ-VANZARI"}},
        {"cboCodDeviza", "", {"EUR-EURO"}},
        {"cboFurnizori", "", {"1-Alfa SRL", "3-Gama"}},
        {"cboTertLa", "C", {"Beta SA", "Gama"}},
        {"cboTertDeLa", "'M','F'", {"Alfa SRL", "Delta", "Gama"}},
        {"cboTertLa", "", {"Alfa SRL", "Beta SA", "Delta", "Gama", "O'Brien"}},
        {"cboTVACump", "", {"4426_19", "4428_5,5"}},
        {"cboTVAVanz", "", {"4428_5,5", "4427_19"}},
        {"cboPrimCC", "", {"CC1-PRODUCTIE"}},
        {"cboOpFinanciare",
         "",
         {"501-DOBANZI PLATITE", "502-DOBANZI INCASATE", "503-COMISIOANE BANCARE",
          "504-DEPUNERE NUMERAR IN BANCA"}},
    };
    for (const Case& c : cases) {
        const QStringList items =
            FillComboBox(QLatin1String(c.control), QString::fromUtf8(c.filter));
        EXPECT_EQ(items, c.expected)
            << c.control << " " << c.filter << " " << describe(items).toStdString();
    }
    EXPECT_TRUE(responder.requests().empty());

    // An empty table yields one placeholder item, not an empty list, so a caller cannot take an
    // empty list as the sign of no rows.
    ExecutaSQL(QStringLiteral("DELETE FROM Vu_JUR"));
    EXPECT_EQ(FillComboBox(QStringLiteral("cboCodJurnal")),
              QStringList{QStringLiteral("0_Nu exista inregistrari !")});
}

// The accounts become LIKE prefixes, in which _ and % are wildcards. Unescaped, 44_6 would also
// match 4426 and % would match every account; taken literally, they leave just the row stored as
// 44_6 with rate 1.
TEST_F(LookupsTest, FillComboBoxLikePrefixesAreLiteral) {
    ContTVACumparare = QStringLiteral("44_6");
    ContTVANeexigibila = QStringLiteral("%");
    EXPECT_EQ(FillComboBox(QStringLiteral("cboTVACump")), QStringList{QStringLiteral("44_6_1")});
}

// An unknown name gives a truly empty list and a critical box quoting the name, unlike the
// placeholder item of a table without rows.
TEST_F(LookupsTest, FillComboBoxUnknownControlName) {
    for (const QString& name : {QStringLiteral("cboNimic"), QStringLiteral("cbocont")}) {
        responder.clear();
        EXPECT_TRUE(FillComboBox(name).isEmpty());
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
        EXPECT_EQ(responder.last().text,
                  QStringLiteral("EROARE ! EROARE ! EROARE !   .....   ") + name);
        EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
        EXPECT_EQ(responder.last().title, QCoreApplication::applicationName());
    }
}

// A Null in the middle of a list neither throws to the caller nor discards what was read: the
// items so far are returned and one error box is shown. Rate 9 comes after the Null and is
// therefore missing.
TEST_F(LookupsTest, FillComboBoxKeepsTheItemsBeforeANull) {
    // Rates 5 (19), 6 (Null), 7 (9): the Null stops the list after the first item.
    EXPECT_EQ(FillComboBox(QStringLiteral("cboTVA1Cumparare")), QStringList{QStringLiteral("19")});
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("Eroare 94 - ")));
    EXPECT_TRUE(responder.last().text.contains(
        QStringLiteral(" in procedura FillComboBox din Module Module1")));
}

// Values for the query are bound in order to its question marks, so type C leaves the CMP journal
// alone.
TEST_F(LookupsTest, LoadDataComboRows) {
    RecordsetPtr rows = LoadDataCombo(
        QStringLiteral("SELECT COD, TITLU FROM Vu_JUR WHERE upper(TIP) = ? ORDER BY TITLU"),
        QStringLiteral("TITLU"), QStringLiteral("COD"), {QStringLiteral("C")});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->value(QStringLiteral("COD")).toText(), QStringLiteral("CMP"));
    EXPECT_TRUE(responder.requests().empty());

    // The query has rows but lacks the TITLU column named as the display field. The null result
    // therefore comes from the column check, reported in a box titled with the function's name.
    EXPECT_EQ(LoadDataCombo(QStringLiteral("SELECT COD FROM Vu_JUR"), QStringLiteral("TITLU"),
                            QStringLiteral("COD")),
              nullptr);
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("3265 - ")));
    EXPECT_EQ(responder.last().title, QStringLiteral("LoadDataCombo"));
    EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
}
