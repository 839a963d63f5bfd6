/*
 * Exercises DataEnv, which runs commands from a catalogue by name and keeps each command's result
 * under that name. A test sets the connection text, calls run with the positional parameters and
 * then fetches the result through rs, or through shaped for a grouped command. A result stays open
 * until it is closed, and the same command cannot run again before that. Some tests register small
 * commands of their own, others run the catalogue's Get_Info, RJ and lstFormulare on rows with
 * known answers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/DataEnv.h"
#include "data/DataEnvCatalogue.h"
#include "platform/Error.h"
#include "support/TempCompany.h"

using namespace data;
using platform::db::Recordset;

namespace {

// Only the path differs between the texts, so tests that change the text change nothing but the
// file it leads to.
QString connectionTextOf(const QString& path) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path +
           QStringLiteral(";Mode=ReadWrite|Share Deny None;Persist Security Info=False");
}

// Gives 0 when the action raises nothing, so a missing error shows as a mismatch with the expected
// number. Exceptions of other types pass through and fail the test.
long errorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Error& e) {
        return e.number();
    }
    return 0;
}

// Journal lines of three notes of CMP and one of BNC; a command over them with a text and a
// date parameter.
class DataEnvTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::db::Connection connection(company.path());
        connection.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT) VALUES"
            " (1, 1, 'CMP', '2026-01-10', '401'), (2, 1, 'CMP', '2026-01-20', '371'),"
            " (3, 1, 'CMP', '2026-02-01', '4426'), (4, 1, 'BNC', '2026-01-25', '5121')"));
        // The parameter types stand in the order of the question marks; they let a date handed
        // over as text be bound as a date.
        addDataEnvCommand({QStringLiteral("Test_Linii"),
                           QStringLiteral("SELECT NDI, CONT FROM Vu_LINII "
                                          "WHERE JURNAL = ? AND DATAINR >= ? ORDER BY NDI"),
                           {DataEnvParam::Text, DataEnvParam::Date}});
        env.setConnectionString(connectionTextOf(company.path()));
    }

    // env is declared after company and so is destroyed first, letting go of the company file
    // before the company itself goes.
    testsupport::TempCompany company;
    DataEnv env;
};

}  // namespace

// Names are found in any letter case, and 'cmp' matches the lines stored as CMP. Of the CMP notes
// of 10.01, 20.01 and 01.02, the date 15.01 leaves notes 2 and 3, so the first row shows account
// 371 and the second NDI 3.
TEST_F(DataEnvTest, RunsACommandByNameWithPositionalParameters) {
    EXPECT_FALSE(env.rs(QStringLiteral("Test_Linii")).isOpen());
    // The date comes as text and is bound as a date.
    env.run(QStringLiteral("test_linii"), {QStringLiteral("cmp"), QStringLiteral("15.01.2026")});
    Recordset& rs = env.rs(QStringLiteral("Test_Linii"));
    ASSERT_TRUE(rs.isOpen());
    // The rows are held apart from the connection: the recordset is open and readable though not
    // connected.
    EXPECT_FALSE(rs.isConnected());
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("CONT")).toText(), QStringLiteral("371"));
    rs.moveNext();
    EXPECT_EQ(rs.value(QStringLiteral("NDI")).toInt(), 3);

    // An unknown name raises the same error whether the command is run or only its recordset is
    // asked for.
    EXPECT_EQ(errorNumber([&] { env.run(QStringLiteral("Lipsa")); }), 438);
    EXPECT_EQ(errorNumber([&] { env.rs(QStringLiteral("Lipsa")); }), 438);
}

TEST_F(DataEnvTest, ARunWhileTheRecordsetIsOpenFails) {
    env.run(QStringLiteral("Test_Linii"), {QStringLiteral("BNC"), QDate(2026, 1, 1)});
    EXPECT_EQ(errorNumber([&] {
                  env.run(QStringLiteral("Test_Linii"), {QStringLiteral("CMP"), QDate(2026, 1, 1)});
              }),
              3705);
    // The refused run must leave the open result alone: still the single BNC line, not the three
    // of CMP.
    EXPECT_EQ(env.rs(QStringLiteral("Test_Linii")).recordCount(), 1);

    env.rs(QStringLiteral("Test_Linii")).close();
    env.run(QStringLiteral("Test_Linii"), {QStringLiteral("CMP"), QDate(2026, 1, 1)});
    EXPECT_EQ(env.rs(QStringLiteral("Test_Linii")).recordCount(), 3);
}

// The command has two placeholders and gets one value. The run has to fail without leaving a
// half-opened recordset, which would block the next run.
TEST_F(DataEnvTest, AWrongNumberOfParametersFails) {
    EXPECT_EQ(errorNumber([&] { env.run(QStringLiteral("Test_Linii"), {QStringLiteral("CMP")}); }),
              3001);
    EXPECT_FALSE(env.rs(QStringLiteral("Test_Linii")).isOpen());
}

TEST_F(DataEnvTest, GetInfoGivesTheIdentityRow) {
    env.run(QStringLiteral("Get_Info"));
    Recordset& rs = env.rs(QStringLiteral("Get_Info"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("DENUMIRE")).toText(), QStringLiteral("SOCIETATE NOUA"));
}

// Three instances point at the same file: the fixture's, the default one and the one in the global
// DataEnvSocietate. Running Get_Info on one must not open it on the others, so recordsets belong
// to the instance and not to the command or the file.
TEST_F(DataEnvTest, InstancesKeepTheirOwnRecordsets) {
    DataEnv& defaultEnv = DataEnv::defaultInstance();
    defaultEnv.setConnectionString(connectionTextOf(company.path()));
    DataEnvSocietate = std::make_unique<DataEnv>();
    DataEnvSocietate->setConnectionString(connectionTextOf(company.path()));

    DataEnvSocietate->run(QStringLiteral("Get_Info"));
    EXPECT_TRUE(DataEnvSocietate->rs(QStringLiteral("Get_Info")).isOpen());
    EXPECT_FALSE(defaultEnv.rs(QStringLiteral("Get_Info")).isOpen());
    EXPECT_FALSE(env.rs(QStringLiteral("Get_Info")).isOpen());

    // A replacing instance starts with its recordsets closed.
    DataEnvSocietate = std::make_unique<DataEnv>();
    // The connection text belongs to the instance as well, so the replacement needs its own before
    // it can run anything.
    DataEnvSocietate->setConnectionString(connectionTextOf(company.path()));
    EXPECT_FALSE(DataEnvSocietate->rs(QStringLiteral("Get_Info")).isOpen());
    defaultEnv.run(QStringLiteral("Get_Info"));
    EXPECT_FALSE(DataEnvSocietate->rs(QStringLiteral("Get_Info")).isOpen());

    // The default instance and the global pointer outlive this test, and its company does not. A
    // recordset left open would make a later Get_Info on the default instance fail with 3705, and
    // an open connection would still point at this company's file.
    defaultEnv.rs(QStringLiteral("Get_Info")).close();
    defaultEnv.DBFCon().close();
    DataEnvSocietate.reset();
}

// The first run makes env connect to the fixture's company. The second must follow the new text to
// the other file, not reuse that connection; the changed DENUMIRE shows which file was read.
TEST_F(DataEnvTest, ANewConnectionTextReachesItsFile) {
    env.run(QStringLiteral("Get_Info"));
    // Closed because the second run of the same command would otherwise be refused, whatever file
    // it goes to.
    env.rs(QStringLiteral("Get_Info")).close();

    testsupport::TempCompany other(QStringLiteral("Tavelo02.mdb"));
    platform::db::Connection(other.path())
        .execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'ALTA'"));
    env.setConnectionString(connectionTextOf(other.path()));
    env.run(QStringLiteral("Get_Info"));
    EXPECT_EQ(env.rs(QStringLiteral("Get_Info")).value(QStringLiteral("DENUMIRE")).toText(),
              QStringLiteral("ALTA"));
    // `other` is a local and is destroyed before env, a member of the fixture, so the connection
    // to its file has to be closed here.
    env.DBFCon().close();
}

TEST_F(DataEnvTest, AGroupedCommandGivesItsShapedResult) {
    // Lines are grouped by JURNAL, with the sum of NDI as TNDI and the lines of each group as the
    // chapter "Linii".
    addDataEnvCommand({QStringLiteral("Test_Note"),
                       QStringLiteral("SELECT JURNAL, NDI, CONT FROM Vu_LINII WHERE DATAINR >= ? "
                                      "ORDER BY JURNAL, NDI"),
                       {DataEnvParam::Date},
                       platform::db::Compute{QStringLiteral("Linii"),
                                             {QStringLiteral("JURNAL")},
                                             {{QStringLiteral("NDI"), QStringLiteral("TNDI")}},
                                             {}}});
    env.run(QStringLiteral("Test_Note"), {QStringLiteral("15.01.2026")});
    platform::db::ShapedRecordset& rs = env.shaped(QStringLiteral("test_note"));
    // A grouped command fills the shaped result only; the plain recordset of the same name stays
    // closed.
    EXPECT_FALSE(env.rs(QStringLiteral("Test_Note")).isOpen());
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("JURNAL")).toText(), QStringLiteral("BNC"));
    rs.moveNext();
    // From 15.01 on, BNC has note 4 and CMP has notes 2 and 3, so TNDI of the second group is 2 +
    // 3 = 5. The chapter follows the current group and starts at note 2, whose account is 371.
    EXPECT_EQ(rs.value(QStringLiteral("TNDI")).toInt(), 5);
    EXPECT_EQ(rs.chapter(QStringLiteral("Linii")).value(QStringLiteral("CONT")).toText(),
              QStringLiteral("371"));

    // An open shaped result blocks the next run just as a plain one does, and closing it frees the
    // command.
    EXPECT_EQ(errorNumber([&] { env.run(QStringLiteral("Test_Note"), {QDate(2026, 1, 1)}); }),
              3705);
    rs.close();
    env.run(QStringLiteral("Test_Note"), {QDate(2026, 1, 1)});
    // The earlier date brings in note 1, which joins the CMP group, so there are still two groups.
    EXPECT_EQ(env.shaped(QStringLiteral("Test_Note")).recordCount(), 2);
}

// Journals CMP, BNC and VNZ; lines of March 2024 and around it, one dated with a time of day on
// the last day, one of a journal missing from the journal list.
TEST_F(DataEnvTest, RjSumsTheMonthPerJournal) {
    // Both tables are emptied first, so the sums and the journal list come from these rows alone.
    platform::db::Connection connection(company.path());
    connection.execute(QStringLiteral(
        "DELETE FROM Vu_LINII; DELETE FROM Vu_JUR;"
        "INSERT INTO Vu_JUR (COD, TITLU, CONT) VALUES ('CMP', 'Cumparari', '401'),"
        " ('BNC', 'Banca', '5121'), ('VNZ', 'Vanzari', '4111');"
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT) VALUES"
        " (1, 1, 'CMP', '2024-03-01', '371', 100, 0), (1, 2, 'CMP', '2024-03-01', '401', 0, 60),"
        " (2, 1, 'CMP', '2024-03-31 10:30:00', '401', 10.5, 50),"
        " (3, 1, 'BNC', '2024-03-15', '5121', 0, 0), (4, 1, 'CMP', '2024-04-01', '371', 7, 0),"
        " (5, 1, 'CMP', '2024-02-29', '371', 9, 0), (6, 1, 'XYZ', '2024-03-10', '371', 3, 0),"
        " (7, 1, 'VNZ', '2024-04-02', '4111', 1, 0)"));

    env.run(QStringLiteral("RJ"), {QStringLiteral("01.03.2024"), QStringLiteral("31.03.2024")});
    Recordset& rs = env.rs(QStringLiteral("RJ"));
    QStringList rows;
    for (; !rs.eof(); rs.moveNext())
        rows << rs.value(QStringLiteral("COD")).toText() + QLatin1Char('|') +
                    rs.value(QStringLiteral("TITLU")).toText() + QLatin1Char('|') +
                    rs.value(QStringLiteral("TDEBIT")).toText() + QLatin1Char('|') +
                    rs.value(QStringLiteral("TCREDIT")).toText();
    // CMP sums to 100 + 10,5 = 110,5 debit and 60 + 50 = 110 credit, so the line of 31.03 at 10:30
    // counts although the end is given as a plain date. BNC appears with zeros because it has a
    // line in March; VNZ has none there and XYZ is not in the list, so neither gives a row. The
    // order is by code, not by insertion.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("BNC|Banca|0|0"),
                                 QStringLiteral("CMP|Cumparari|110,5|110")}));
    rs.close();

    // A period without lines gives an open recordset with no rows, not an error or a row of zeros
    // per journal.
    env.run(QStringLiteral("RJ"), {QDate(2024, 5, 1), QDate(2024, 5, 31)});
    EXPECT_EQ(env.rs(QStringLiteral("RJ")).recordCount(), 0);
}

// The statement print's rows: the user's rows of the one form, in form order; the user name
// with an apostrophe is bound, another user's and another form's rows stay out.
TEST_F(DataEnvTest, LstFormulareGivesTheUsersRowsOfTheFormInOrder) {
    // Row 2 is inserted before row 1, so the expected order cannot come from the order of
    // insertion.
    platform::db::Connection(company.path())
        .execute(QStringLiteral(
            "INSERT INTO VU_FORML (CODE, NRow, DROW, SOLDIN, SOLDSF, UserName, NRow_Int) VALUES"
            " (10, 2, 'Doi', 5, 6, 'O''Neil', 2), (10, 1, 'Unu', 3, 4, 'O''Neil', 1),"
            " (20, 1, 'Alt formular', 7, 8, 'O''Neil', 1), (10, 1, 'Alt utilizator', 9, 9, 'ana', "
            "1)"));

    env.run(QStringLiteral("lstFormulare"), {10, QStringLiteral("O'Neil")});
    Recordset& rs = env.rs(QStringLiteral("lstFormulare"));
    QStringList rows;
    for (; !rs.eof(); rs.moveNext())
        rows << rs.value(QStringLiteral("NROW")).toText() + QLatin1Char('|') +
                    rs.value(QStringLiteral("DROW")).toText() + QLatin1Char('|') +
                    rs.value(QStringLiteral("SOLDIN")).toText() + QLatin1Char('|') +
                    rs.value(QStringLiteral("SOLDSF")).toText();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1|Unu|3|4"), QStringLiteral("2|Doi|5|6")}));
}
