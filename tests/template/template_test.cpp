/*
 * Checks a new company database in two ways: its structure against a reference built from the
 * schema script, and its seed rows and constraints against values written out here. Each test
 * makes its own TempCompany and opens a Connection on it, declared in that order so that the
 * connection is closed before the company goes. Structure is read through the table, column, index
 * and definition readers and turned into text or lists for comparison. Data checks mostly squeeze
 * a query into one value, either a count or the comma-separated text that column() builds.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "QueryColumn.h"
#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"
#include "support/TempCompany.h"

using platform::db::ColumnInfo;
using platform::db::Connection;
using platform::db::IndexInfo;
using templatetest::column;

namespace {

// An unreadable script gives empty text, which MatchesSchemaScript refuses before it builds a
// reference from it.
QString readSchema() {
    QFile file(QStringLiteral(DURESKA_TEMPLATE_SCHEMA));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList names(const std::vector<ColumnInfo>& columns) {
    QStringList result;
    for (const ColumnInfo& c : columns) result << c.name;
    return result;
}

// Puts name, uniqueness and column order into one text, such as "TertMarca (TERT,MARCA)", so that
// a single string comparison covers the three and a failure can be read directly.
QString describe(const IndexInfo& index) {
    return index.name + (index.unique ? QStringLiteral(" unique (") : QStringLiteral(" (")) +
           index.columns.join(QLatin1Char(',')) + QLatin1Char(')');
}

QStringList describe(const std::vector<IndexInfo>& indexes) {
    QStringList result;
    for (const IndexInfo& i : indexes) result << describe(i);
    // Sorted so that the order in which the indexes were created or listed does not matter. The
    // lists of expected indexes must be written in this same order, without regard to letter case.
    result.sort(Qt::CaseInsensitive);
    return result;
}

// The statements stay in the order schemaObjects returns them, unlike the tables and indexes, so a
// comparison of two results depends on that order as well as on the text.
QStringList views(Connection& db) {
    QStringList result;
    for (const platform::db::SchemaObject& view :
         platform::db::schemaObjects(db, QStringLiteral("main"), QStringLiteral("view")))
        result << view.sql;
    return result;
}

}  // namespace

// The generated file holds exactly the structure that schema.sql declares: the same tables,
// the same columns in the same order with the same declarations and collations, the same
// indexes and views.
TEST(Template, MatchesSchemaScript) {
    const QString schema = readSchema();
    ASSERT_FALSE(schema.isEmpty());
    // Declared before the reference connection, so the folder is removed only after that
    // connection is gone.
    QTemporaryDir dir;
    QFile empty(
        dir.filePath(QStringLiteral("reference.db")));  // an empty file is an empty database
    // Opening for writing creates the file; nothing is written, and it is closed again before the
    // connection opens it.
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    Connection reference(empty.fileName());
    reference.execute(schema);

    testsupport::TempCompany company;
    Connection generated(company.path());

    // Both lists are sorted because the order of the tables is not part of the comparison. The
    // sort ignores letter case but the comparison does not, so a table spelled differently still
    // fails.
    QStringList expectedTables = reference.tables();
    QStringList actualTables = generated.tables();
    expectedTables.sort(Qt::CaseInsensitive);
    actualTables.sort(Qt::CaseInsensitive);
    ASSERT_EQ(actualTables, expectedTables);
    for (const QString& table : expectedTables) {
        SCOPED_TRACE(table.toStdString());
        const auto expected = reference.columns(table);
        const auto actual = generated.columns(table);
        // Stops the test when names or their order differ. Past this point both lists have the
        // same length, so the loop may index the actual columns by the expected ones' positions.
        ASSERT_EQ(names(actual), names(expected));
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].declaredType, expected[i].declaredType);
            EXPECT_EQ(actual[i].notNull, expected[i].notNull);
            EXPECT_EQ(actual[i].defaultValue, expected[i].defaultValue);
            EXPECT_EQ(actual[i].primaryKey, expected[i].primaryKey);
        }
        // The checks above do not cover collations, so these are taken from a second reading, as
        // table definitions.
        const auto expectedDefinition =
            platform::db::readTableDefinition(reference, QStringLiteral("main"), table);
        const auto actualDefinition =
            platform::db::readTableDefinition(generated, QStringLiteral("main"), table);
        // Goes by position, which the comparison of names above has already matched.
        for (size_t i = 0; i < expectedDefinition.columns.size(); ++i)
            EXPECT_EQ(actualDefinition.columns[i].collation,
                      expectedDefinition.columns[i].collation)
                << expectedDefinition.columns[i].name.toStdString();
        EXPECT_EQ(describe(generated.indexes(table)), describe(reference.indexes(table)));
    }
    EXPECT_EQ(views(generated), views(reference));
}

// Pins down the journal table by its column count, its first and last column and its complete list
// of indexes. A change to the table in the schema script has to be repeated here.
TEST(Template, JournalLinesTable) {
    testsupport::TempCompany company;
    Connection db(company.path());
    // The table is asked for here as vu_linii and below as Vu_LINII: SQLite table names ignore
    // letter case.
    const QStringList columns = names(db.columns(QStringLiteral("vu_linii")));
    // Must stop the test on failure, since first() and last() below need a list that is not empty.
    ASSERT_EQ(columns.size(), 33);
    EXPECT_EQ(columns.first(), QStringLiteral("NDI"));
    EXPECT_EQ(columns.last(), QStringLiteral("TVAINC"));
    for (const ColumnInfo& c : db.columns(QStringLiteral("Vu_LINII")))
        EXPECT_FALSE(c.primaryKey) << c.name.toStdString();

    // ContTrim's first column is the expression trim(CONT), which has no column name.
    const QStringList expected = {
        QStringLiteral("Cont (CONT)"),
        QStringLiteral(
            "ContDataTert (CONT,DATAINR,TERT,DOC,DEBIT,CREDIT,DEVDEBIT,DEVCREDIT,COD,CODBUG)"),
        QStringLiteral("ContTrim (,DATAINR)"),
        QStringLiteral("Credit (CREDIT)"),
        QStringLiteral("DataNota (DATAINR,NDI,NRLINIE)"),
        QStringLiteral("Debit (DEBIT)"),
        QStringLiteral("Doc (DOC)"),
        QStringLiteral("JurnalData (JURNAL,DATAINR)"),
        QStringLiteral(
            "LiniiDecontTva (DATAINR,NDI,CONT,DEBIT,CREDIT,EXPL,DOC,COTATVA,TVA_LINREF)"),
        QStringLiteral("LiniiStorno (DATAINR,CONT,DEBIT,CREDIT,COTATVA)"),
        QStringLiteral("Marca (MARCA)"),
        QStringLiteral("NDI (NDI)"),
        QStringLiteral("NrLinie (NRLINIE)"),
        QStringLiteral("Tert (TERT)"),
        QStringLiteral("TertMarca (TERT,MARCA)"),
        QStringLiteral("TertSolduri (TERT,CONT,DEBIT,CREDIT)"),
    };
    // The whole list is compared, so an extra index fails just as a missing one does. No entry
    // carries the word "unique", so an index that became unique would fail too.
    EXPECT_EQ(describe(db.indexes(QStringLiteral("Vu_LINII"))), expected);
}

// Checks which tables start with a row and which start empty, then how user names collide.
TEST(Template, SeedRows) {
    testsupport::TempCompany company;
    Connection db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from vu_PAR")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from Vu_Info")).toInt(), 1);
    // The count above has shown that the row exists, so the Null here is the column's own value
    // and not the lack of a row.
    EXPECT_TRUE(db.scalar(QStringLiteral("select VERSIUNE from Vu_Info")).isNull());
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from VU_INCHIDERI")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from Vu_LINII")).toInt(), 0);

    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from UTILIZATORI")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select TIP from UTILIZATORI where NUME = ? and PAROLA = ?"),
                        {QStringLiteral("admin"), QStringLiteral("admin")})
                  .toInt(),
              0);
    // A user name is unique without regard to letter case, Romanian letters included.
    EXPECT_ANY_THROW(
        db.execute(QStringLiteral("insert into UTILIZATORI (NUME, PAROLA, TIP) values (?, ?, ?)"),
                   {QStringLiteral("ADMIN"), QStringLiteral("x"), 1}));
    // This insert has to succeed, as the next one is tested against it. It spells the name with a
    // comma-below Ș in capitals; the next uses the cedilla ş in small letters and must be refused
    // as the same name.
    db.execute(QStringLiteral("insert into UTILIZATORI (NUME, PAROLA, TIP) values (?, ?, ?)"),
               {QStringLiteral("ȘTEFAN"), QStringLiteral("x"), 1});
    EXPECT_ANY_THROW(
        db.execute(QStringLiteral("insert into UTILIZATORI (NUME, PAROLA, TIP) values (?, ?, ?)"),
                   {QStringLiteral("ştefan"), QStringLiteral("x"), 1}));
}

// The names people type compare with RO_NOCASE (any letter case, ş/ș and ţ/ț one letter,
// Romanian order); codes keep NOCASE.
TEST(Template, NameColumnsCompareWithRoNoCase) {
    testsupport::TempCompany company;
    Connection db(company.path());
    // Pairs a column with the collation its definition must carry; codes are listed beside names
    // to show that they did not get the Romanian one.
    const struct {
        const char* table;
        const char* column;
        const char* collation;
    } columns[] = {
        {"UTILIZATORI", "NUME", "RO_NOCASE"}, {"UTILIZATORI", "PAROLA", "RO_NOCASE"},
        {"Vu_TER", "NUME", "RO_NOCASE"},      {"tmp_Ter", "NUME", "RO_NOCASE"},
        {"vu_PC", "CONT", "NOCASE"},          {"Vu_JUR", "COD", "NOCASE"},
    };
    for (const auto& c : columns) {
        const auto definition =
            platform::db::readTableDefinition(db, QStringLiteral("main"), QLatin1String(c.table));
        EXPECT_EQ(definition.column(QLatin1String(c.column))->collation, QLatin1String(c.collation))
            << c.table << "." << c.column;
    }
    // The five names go in out of order. Sase and Șase, like Tara and Țară, must both be accepted
    // although the names are unique: a letter with its mark is a different letter, not another
    // case of the plain one.
    db.execute(
        QStringLiteral("insert into Vu_TER (COD, NUME) values (1, 'Țară'), (2, 'Tara'), "
                       "(3, 'Ursu'), (4, 'Șase'), (5, 'Sase')"));
    // Shows the Romanian order: Ș follows S and comes before T, and Ț follows T and comes before
    // U. A plain comparison of character codes would put Șase and Țară after Ursu.
    EXPECT_EQ(column(db, QStringLiteral("select NUME as x from Vu_TER order by NUME")),
              QStringLiteral("Sase,Șase,Tara,Țară,Ursu"));
    // The search text has a small cedilla ţ, the stored name a capital comma-below Ț. It must find
    // partner 1, Țară, and not partner 2, Tara.
    EXPECT_EQ(
        db.scalar(QStringLiteral("select COD from Vu_TER where NUME = ?"), {QStringLiteral("ţară")})
            .toInt(),
        1);
}

// Compares the small tables with their full contents, so a seed row that is added, dropped or
// changed has to be followed here.
TEST(Template, MasterDataSeedRows) {
    testsupport::TempCompany company;
    Connection db(company.path());
    EXPECT_EQ(column(db, QStringLiteral("select COD || ' ' || TITLU as x from vu_VAL")),
              QStringLiteral("EUR EURO"));
    // Every kind of operation has codes; every code but the opening balances has an account.
    EXPECT_EQ(column(db, QStringLiteral("select distinct TIP as x from vu_oper order by TIP")),
              QStringLiteral("C,D,F,I,O,P,S,T,V"));
    // Counts the rows that break the rule, so zero means that each operation code has a name and,
    // except for type S, an account.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from vu_oper where DENUMIRE is null or "
                                       "(CONT is null and TIP <> 'S')"))
                  .toInt(),
              0);
    // The partner and VAT accounts of the parameters row are operation accounts of their kind.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from vu_PAR p where exists (select 1 from "
                                       "vu_oper where TIP = 'F' and CONT = p.Furniz) and exists "
                                       "(select 1 from vu_oper where TIP = 'F' and CONT = "
                                       "p.Client) and exists (select 1 from vu_oper where TIP = "
                                       "'T' and CONT = p.TVACumparare)"))
                  .toInt(),
              1);
    // The journal of period-end and opening notes, and today's VAT rates, the standard one first,
    // each on an analytic account of the chart.
    EXPECT_EQ(column(db, QStringLiteral("select COD || ' ' || TIP || ' ' || FEL as x from Vu_JUR")),
              QStringLiteral("OD D 0"));
    // The rates read 21.0 and 11.0 because SQLite writes a real number with its decimal point;
    // rates stored as integers would read 21 and 11 and fail.
    EXPECT_EQ(column(db, QStringLiteral("select COD || ' ' || CONT || ' ' || PROCENT as x from "
                                        "vu_COTE order by COD")),
              QStringLiteral("1 4426.21 21.0,2 4427.21 21.0,3 4426.11 11.0,4 4427.11 11.0"));
    // The left join keeps a rate whose account is not in the chart, but with a Null title. Joining
    // text with Null gives Null, which group_concat leaves out, so the list comes out shorter than
    // expected and the test fails.
    EXPECT_EQ(column(db, QStringLiteral("select c.CONT || ' ' || p.TITLU as x from vu_COTE c left "
                                        "join vu_PC p on p.CONT = c.CONT order by c.COD")),
              QStringLiteral("4426.21 TVA deductibilă 21%,4427.21 TVA colectată 21%,"
                             "4426.11 TVA deductibilă 11%,4427.11 TVA colectată 11%"));
    // These tables belong to the company's own data and must start without rows.
    for (const char* table :
         {"Vu_TER", "vu_VAL2", "vu_cc", "vu_CC_VAL", "Asocieri_Radacini_Conturi"}) {
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from ") + QLatin1String(table)).toInt(),
                  0)
            << table;
    }
}

// Codes, and partner names, are unique without regard to letter case.
TEST(Template, MasterCodesAreUnique) {
    // In each pair the first statement must be accepted and the second refused. The pairs share
    // one database, so their values must not meet those of another pair or of the seed rows: VAT
    // code 5, for example, is free because the seeds use 1 to 4. The second partner of a pair has
    // a new COD, so only its name can cause the refusal.
    const struct {
        const char* first;
        const char* second;
    } cases[] = {
        {"insert into Vu_TER (COD, NUME) values (1, 'ALFA SRL')",
         "insert into Vu_TER (COD, NUME) values (2, 'Alfa SRL')"},
        {"insert into Vu_TER (COD, NUME) values (3, 'PĂDURE ȘI FIII')",
         "insert into Vu_TER (COD, NUME) values (4, 'Pădure şi fiii')"},
        {"insert into vu_PC (CONT, TITLU) values ('401a', 'FURNIZORI')",
         "insert into vu_PC (CONT, TITLU) values ('401A', 'ALTII')"},
        {"insert into vu_VAL (COD) values ('usd')", "insert into vu_VAL (COD) values ('USD')"},
        {"insert into Vu_JUR (COD) values ('bc')", "insert into Vu_JUR (COD) values ('BC')"},
        {"insert into vu_cc (COD) values ('t1')", "insert into vu_cc (COD) values ('T1')"},
        {"insert into vu_COTE (COD, CONT) values (5, '4426')",
         "insert into vu_COTE (COD, CONT) values (5, '4427')"},
    };
    testsupport::TempCompany company;
    Connection db(company.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        // The statements hold Romanian letters in UTF-8, which a Latin-1 conversion would garble.
        // An exception here fails the test, since the second statement would then prove nothing.
        db.execute(QString::fromUtf8(c.first));
        EXPECT_ANY_THROW(db.execute(QString::fromUtf8(c.second)));
    }
}

// The views list each code that journal lines use once, and none for lines without one.
TEST(Template, CodesUsedByJournalLines) {
    testsupport::TempCompany company;
    Connection db(company.path());
    // Five lines chosen for their repeats: journal BC stands twice, od and OD differ only in
    // letter case, and the last line has Null in each code column. The journal starts empty, so
    // the views can show nothing but these codes.
    db.execute(QStringLiteral(
        "insert into Vu_LINII (NDI, NRLINIE, JURNAL, CONT, CODBUG, TERT, CODOPER) values "
        "(1, 1, 'BC', '5121', 'A1', 7, 401), (1, 2, 'BC', '401', 'A1', 7, 401), "
        "(2, 1, 'od', '4111', null, 9, null), (2, 2, 'OD', '707', 'B2', null, 501), "
        "(3, 1, null, null, null, null, null)"));
    // Traced for qryJurnalLinii: BC, BC, od, OD and Null come down to BC,od, the two spellings
    // counting as one code. The accounts sort as text, so 4111 comes before 707.
    const struct {
        const char* view;
        const char* column;
        const char* codes;
    } cases[] = {
        {"qryContLinii", "CONT", "401,4111,5121,707"}, {"qryJurnalLinii", "JURNAL", "BC,od"},
        {"qryCentreCostLinii", "CODBUG", "A1,B2"},     {"qryTertiLinii", "TERT", "7,9"},
        {"qryCodOperLinii", "CODOPER", "401,501"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        // View and column names cannot be bound as parameters, so they are put into the text;
        // arg() fills both places of %1.
        EXPECT_EQ(column(db, QStringLiteral("select %1 as x from %2 order by %1")
                                 .arg(QLatin1String(c.column), QLatin1String(c.view))),
                  QLatin1String(c.codes));
    }
    // The existence tests compare codes without regard to letter case, and numbers as numbers.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from qryJurnalLinii where JURNAL = ?"),
                        {QStringLiteral("Od")})
                  .toInt(),
              1);
    EXPECT_EQ(
        db.scalar(QStringLiteral("select count(*) from qryTertiLinii where TERT = ?"), {9}).toInt(),
        1);
}

// The general plan holds the whole chart of accounts for companies: every class, group and
// synthetic account, each below its parent.
TEST(Template, GeneralPlan) {
    testsupport::TempCompany company;
    Connection db(company.path());
    // The counts by first digit add up to 629 accounts, the same total as the counts by length
    // below. ChartOfAccounts relies on that number too, so a change to the plan touches three
    // places.
    EXPECT_EQ(column(db, QStringLiteral("select substr(Cont, 1, 1) || ':' || count(*) as x from "
                                        "vu_pc_2006 group by substr(Cont, 1, 1) order by 1")),
              QStringLiteral("1:87,2:93,3:67,4:112,5:56,6:98,7:73,8:29,9:14"));
    // The length of a code gives its level: one digit for a class, two for a group, three or four
    // for a synthetic account.
    EXPECT_EQ(column(db, QStringLiteral("select length(Cont) || ':' || count(*) as x from "
                                        "vu_pc_2006 group by length(Cont) order by 1")),
              QStringLiteral("1:9,2:59,3:251,4:310"));
    // The parent's code is the code without its last digit, so 4426 needs 442, which needs 44,
    // which needs 4. Codes of one digit have no parent and are left out.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from vu_pc_2006 c where length(Cont) > 1 "
                                       "and not exists (select 1 from vu_pc_2006 p where p.Cont "
                                       "= substr(c.Cont, 1, length(c.Cont) - 1))"))
                  .toInt(),
              0);
    // One title with a Romanian letter shows that the plan's text was loaded in the right
    // encoding.
    EXPECT_EQ(db.scalar(QStringLiteral("select Titlu from vu_pc_2006 where Cont = ?"),
                        {QStringLiteral("4426")})
                  .toText(),
              QString::fromUtf8("TVA deductibilă"));
}

// Every plan has the eight balance and result classes, digit codes that fit the chart, and a
// title on every account.
TEST(Template, PlanTables) {
    testsupport::TempCompany company;
    Connection db(company.path());
    for (const char* table : {"vu_pc_2006", "PLANBUG", "PLANORG"}) {
        SCOPED_TRACE(table);
        const QString from = QStringLiteral(" from ") + QLatin1String(table);
        // The bound Cont < '9' leaves out class 9, which the general plan has; the eight classes
        // below it are required of each of the three plans.
        EXPECT_EQ(column(db, QStringLiteral("select Cont as x") + from +
                                 QStringLiteral(" where length(Cont) = 1 and Cont < '9' "
                                                "order by Cont")),
                  QStringLiteral("1,2,3,4,5,6,7,8"));
        // Counts the accounts that break a rule. The glob pattern matches a code with any
        // character other than a digit, so 4426.21 would be counted, as would a code longer than
        // 16 characters or a title that is Null or blank.
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*)") + from +
                            QStringLiteral(" where Cont glob '*[^0-9]*' or length(Cont) > 16 or "
                                           "trim(ifnull(Titlu, '')) = ''"))
                      .toInt(),
                  0);
    }
    // PLANBUG and PLANORG are held only to a minimum size, while GeneralPlan fixes the exact
    // counts of vu_pc_2006.
    EXPECT_GT(db.scalar(QStringLiteral("select count(*) from PLANBUG")).toInt(), 100);
    EXPECT_GT(db.scalar(QStringLiteral("select count(*) from PLANORG")).toInt(), 100);
}

// A new company starts with the general plan as its chart and the analytics of its VAT rates,
// with zero balances, and every account its parameters and operation codes name is in it.
TEST(Template, ChartOfAccounts) {
    testsupport::TempCompany company;
    Connection db(company.path());
    // 633 is the 629 accounts of the general plan plus the four analytic accounts of the VAT
    // rates.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from vu_PC")).toInt(), 633);
    // Lists the chart's accounts that the general plan lacks and expects exactly the accounts of
    // the VAT rates. An account with a balance other than zero, or a Null one, drops out of the
    // left side and so breaks the equality.
    EXPECT_EQ(column(db, QStringLiteral("select p.CONT as x from vu_PC p where p.DEBITN = 0 and "
                                        "p.CREDITN = 0 and p.SOLDN = 0 and p.NeUtilizabil = 0 and "
                                        "p.CODBUG = '' and not exists (select 1 from vu_pc_2006 g "
                                        "where g.Cont = p.CONT) order by p.CONT")),
              column(db, QStringLiteral("select CONT as x from vu_COTE order by CONT")));
    // Counts the accounts that carry over the general plan's code and title unchanged with zero
    // balances. These 629 and the four above make up the 633, so no account of the chart goes
    // unchecked.
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from vu_PC p join vu_pc_2006 g on "
                                       "g.Cont = p.CONT and g.Titlu = p.TITLU where p.DEBITN = 0 "
                                       "and p.CREDITN = 0 and p.SOLDN = 0 and p.NeUtilizabil = 0 "
                                       "and p.CODBUG = ''"))
                  .toInt(),
              629);
    // Each key is the name of a column in vu_PAR that holds an account code.
    for (const char* key :
         {"Capital", "IMO", "STOC", "CHELT", "VENIT", "PROFIT", "Furniz", "FurnizoriImobilizari",
          "Client", "Debitori", "Creditori", "Banca", "Casa", "TVAVanzare", "TVACumparare",
          "TVANeexigibila", "VENEXPORT", "CDIFCONV", "VDIFCONV"}) {
        // Counts a parameters row whose account is not in the chart. For a Null parameter the "not
        // in" test gives Null, so a parameter left unset is not counted.
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from vu_PAR where %1 not in (select "
                                           "CONT from vu_PC)")
                                .arg(QLatin1String(key)))
                      .toInt(),
                  0)
            << key;
    }
    // An operation code without an account is not counted here, for the same reason;
    // MasterDataSeedRows checks which types may lack one.
    EXPECT_EQ(
        db.scalar(QStringLiteral(
                      "select count(*) from vu_oper where CONT not in (select CONT from vu_PC)"))
            .toInt(),
        0);
}

// Associations are numbered by the database; the same account may appear under any kind.
TEST(Template, RevenueAssociations) {
    testsupport::TempCompany company;
    Connection db(company.path());
    // ID_Asociere is left out so that the database assigns it. The first two rows are the same
    // pair, which must be accepted.
    db.execute(
        QStringLiteral("insert into Asocieri_Radacini_Conturi (ID_TipRadacina, Cont) "
                       "values (0, '707'), (0, '707'), (3, '707')"));
    // The numbers run from 1 because the table starts empty, as MasterDataSeedRows checks.
    EXPECT_EQ(column(db, QStringLiteral("select ID_Asociere || '/' || ID_TipRadacina as x from "
                                        "Asocieri_Radacini_Conturi order by ID_Asociere")),
              QStringLiteral("1/0,2/0,3/3"));
}

// Each import work table has its company table's columns in the same order and with the same
// declarations, and no key or index but tmp_Ter's auto-increment COD.
TEST(Template, ImportWorkTables) {
    testsupport::TempCompany company;
    Connection db(company.path());
    const struct {
        const char* work;
        const char* source;
    } cases[] = {{"tmp_Ter", "Vu_TER"},
                 {"tmp_PC", "vu_PC"},
                 {"tmp_Linii", "Vu_LINII"},
                 {"tmp_CC", "vu_cc"},
                 {"tmp_Jurnale", "Vu_JUR"}};
    const QString main = QStringLiteral("main");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work);
        // Both definitions are copies that can be changed, since the COD column may be taken out
        // of them below.
        platform::db::TableDefinition work =
            platform::db::readTableDefinition(db, main, QLatin1String(c.work));
        platform::db::TableDefinition source =
            platform::db::readTableDefinition(db, main, QLatin1String(c.source));
        EXPECT_TRUE(work.uniques.empty());
        EXPECT_TRUE(work.dependents.empty());
        // Equal sizes are a condition for the loop below, which reads both lists by the same
        // index.
        ASSERT_EQ(work.columns.size(), source.columns.size());
        // The COD of tmp_Ter is a key that numbers itself, so it is checked on its own and then
        // removed from both lists. The remaining columns can then go through the same loop as the
        // other tables.
        if (QLatin1String(c.work) == QLatin1String("tmp_Ter")) {
            const platform::db::ColumnDefinition& cod = work.columns.front();
            EXPECT_EQ(cod.name, QStringLiteral("COD"));
            EXPECT_EQ(cod.declaredType, QStringLiteral("INTEGER"));
            EXPECT_EQ(cod.primaryKeyOrder, 1);
            EXPECT_TRUE(cod.autoIncrement);
            // COD must be the first column on both sides, or the lists would be shifted against
            // each other. The reference cod no longer stands for COD after this line.
            work.columns.erase(work.columns.begin());
            source.columns.erase(source.columns.begin());
        }
        for (size_t i = 0; i < work.columns.size(); ++i) {
            const platform::db::ColumnDefinition& w = work.columns[i];
            const platform::db::ColumnDefinition& s = source.columns[i];
            EXPECT_EQ(w.name, s.name);
            EXPECT_EQ(w.declaredType, s.declaredType) << s.name.toStdString();
            EXPECT_EQ(w.collation, s.collation) << s.name.toStdString();
            EXPECT_EQ(w.notNull, s.notNull) << s.name.toStdString();
            EXPECT_EQ(w.defaultValue, s.defaultValue) << s.name.toStdString();
            // Compared with 0, which means outside the key, and not with the source column,
            // because a work table has no key even where its company table has one.
            EXPECT_EQ(w.primaryKeyOrder, 0) << s.name.toStdString();
        }
    }
    // This table has no company table to be compared with in the list above, so its column names
    // and their order are written out.
    EXPECT_EQ(names(db.columns(QStringLiteral("Terti - Asocieri CS"))),
              (QStringList{"ID_TertSucursala", "ID_TertCentru", "CodSucursala"}));
}

// The ledger's old work copy keeps its fourteen columns, in their order, each declared as the
// journal's column of that name.
TEST(Template, LedgerWorkCopyOfTheJournal) {
    testsupport::TempCompany company;
    Connection db(company.path());
    const QString main = QStringLiteral("main");
    const platform::db::TableDefinition copy =
        platform::db::readTableDefinition(db, main, QStringLiteral("VU_LIN1"));
    const platform::db::TableDefinition lines =
        platform::db::readTableDefinition(db, main, QStringLiteral("Vu_LINII"));
    // Hides the names() helper for the rest of this test.
    QStringList names;
    for (const platform::db::ColumnDefinition& c : copy.columns) {
        names << c.name;
        // Looked up by name, because the copy holds 14 of the journal's 33 columns and their
        // positions differ.
        const platform::db::ColumnDefinition* line = lines.column(c.name);
        // Stops the test before the null pointer would be used below.
        ASSERT_NE(line, nullptr) << c.name.toStdString();
        EXPECT_EQ(c.declaredType, line->declaredType) << c.name.toStdString();
        EXPECT_EQ(c.collation, line->collation) << c.name.toStdString();
    }
    // The loop only shows that each column exists in the journal; this comparison fixes which
    // columns there are and their order.
    EXPECT_EQ(names,
              (QStringList{"NDI", "JURNAL", "DATAINR", "CONT", "DEBIT", "CREDIT", "DOC", "LITM",
                           "CODBUG", "COD", "DEVDEBIT", "DEVCREDIT", "TERT", "CODOPER"}));
    EXPECT_TRUE(copy.uniques.empty());
}
