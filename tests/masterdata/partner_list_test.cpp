/*
 * Checks the partner list on a temporary logged-in company: its rows and search, moving through
 * it, deleting from it, and refreshing it after an edit. Two balances must be kept apart. The list
 * works out SOLD live from a partner's Vu_LINII rows on whatever account, while
 * recomputeStoredBalances writes the SOLD column of Vu_TER from class 4 accounts. Tests therefore
 * read the list through rows() and the column through storedBalances(). The fixture's connection
 * sets up partners and lines; the list functions find the company through the login.
 */
#include <gtest/gtest.h>

#include "controls/Condition.h"
#include "masterdata/PartnerList.h"
#include "masterdata/PartnerSearch.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "support/LoggedInCompany.h"

using controls::ConditionRow;
using controls::Operator;
using platform::Variant;

namespace {

// Partners 1 to 4, none with lines but those a test adds; 3 works for 1.
class PartnerList : public ::testing::Test {
protected:
    PartnerList() : db(login.company.path()) {
        db.execute(QStringLiteral("DELETE FROM Vu_TER"));
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        // Partner 1 stores a SOLD of 7 without having lines, so a list that read the column
        // instead of the lines would show it. The names cover a diacritic and an apostrophe,
        // doubled here because it stands inside an SQL text.
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP, ORAS, SOLD, ID_Angajator) VALUES "
                           "(1, 'SORIN SRL', 'C', 'IASI', 7, NULL), "
                           "(2, 'ȘTEFAN SA', 'F', 'ARAD', NULL, NULL), "
                           "(3, 'O''NEIL', 'M', 'IASI', NULL, 1), "
                           "(4, 'ANA', 'P', NULL, NULL, NULL)"));
    }

    // Adds debit minus credit to the partner's balance. The lines share one NDI and NRLINIE, since
    // what matters here is the partner, the account and the amounts.
    void line(int partner, const char* account, double debit, double credit) {
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, TERT, CONT, DEBIT, CREDIT) "
                                  "VALUES (1, 1, ?, ?, ?, ?)"),
                   {partner, QString::fromLatin1(account), debit, credit});
    }

    // "COD NUME SOLD Angajator" of each row of a list, Null shown as "-".
    static QStringList rows(platform::db::Recordset list) {
        QStringList out;
        // Starts from the first row wherever the list stood, as after showWrittenPartner; an empty
        // list gives no rows.
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            QStringList values;
            for (const char* field : {"COD", "NUME", "SOLD", "Angajator"}) {
                const Variant value = list.value(QString::fromLatin1(field));
                values << (value.isNull() ? QStringLiteral("-") : value.toText());
            }
            out << values.join(QLatin1Char(' '));
        }
        return out;
    }

    // Reads the table itself, as the list would give the live balance. Amounts come back as reals,
    // so the 7 inserted by the fixture shows as "7.0".
    QStringList storedBalances() {
        return testsupport::rawRows(login.company.path(),
                                    QStringLiteral("SELECT COD || ':' || ifnull(SOLD, '-') FROM "
                                                   "Vu_TER ORDER BY COD"));
    }

    // Declared before db, which opens this company's path in the constructor and is destroyed
    // first.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
};

// A search row on a field of the partner search.
ConditionRow where(const char* field, Operator op, const QString& value) {
    // The value is given as text even for numeric fields such as SOLD, the way a user types it.
    ConditionRow row;
    row.field = QString::fromLatin1(field);
    row.op = op;
    row.value.text = value;
    return row;
}

}  // namespace

// Every partner by name (Ș after S), its live balance over all its lines and accounts rounded to
// the cent (none without lines, whatever SOLD stores), its employer's name.
TEST_F(PartnerList, ListsPartnersByNameWithLiveBalances) {
    // Partner 1 gets 100.004 - 30 = 70.004, shown as 70 and not as the stored 7. Partner 3 gets
    // 0.1 - 0.3, shown as -0,2. Partners 2 and 4 have no lines, so their balance is Null rather
    // than 0.
    line(1, "4111", 100.004, 0);
    line(1, "5121", 0, 30);
    line(3, "401", 0.1, 0.3);
    const platform::db::Recordset list = masterdata::partnerList();
    QStringList fields;
    for (int f = 0; f < list.fieldCount(); ++f) fields << list.field(f).name;
    EXPECT_EQ(fields, masterdata::partnerListColumns());
    EXPECT_EQ(rows(masterdata::partnerList()),
              (QStringList{"4 ANA - -", "3 O'NEIL -0,2 SORIN SRL", "1 SORIN SRL 70 -",
                           "2 ȘTEFAN SA - -"}));
    EXPECT_EQ(rows(masterdata::onePartnerList(3)), QStringList{"3 O'NEIL -0,2 SORIN SRL"});
    // An unknown code gives an empty list, not an error.
    EXPECT_TRUE(rows(masterdata::onePartnerList(0)).isEmpty());
}

// Searches through the partner search's fields: the balance is the live one, texts compare in
// any letter case, a name found typed with or without its diacritics, a typed apostrophe is a
// value like any other.
TEST_F(PartnerList, SearchesOnTheListsColumns) {
    line(1, "4111", 100, 0);
    line(2, "401", 0, 50);
    controls::Condition condition;
    masterdata::setUpPartnerSearch(condition, db);
    // Partner 1 stands at 100 and partner 2 at -50; 3 and 4 have no balance, so IsEmpty finds them
    // and Less than 0 does not. Codes are expected in name order, hence 4 (ANA) before 3 (O'NEIL).
    // The last case has two rows that must both hold: IASI alone would also find partner 3.
    const struct {
        std::vector<ConditionRow> rows;
        QStringList codes;
    } cases[] = {
        {{where("SOLD", Operator::Less, "0")}, {"2"}},
        {{where("SOLD", Operator::IsEmpty, {})}, {"4", "3"}},
        {{where("Nume", Operator::Contains, "ștef")}, {"2"}},
        {{where("Nume", Operator::BeginsWith, "st")}, {"2"}},
        {{where("Nume", Operator::Contains, "STEFAN")}, {"2"}},
        {{where("Nume", Operator::BeginsWith, "s")}, {"1", "2"}},
        {{where("Nume", Operator::Equal, "o'neil")}, {"3"}},
        {{where("ID_Angajator", Operator::Equal, "1")}, {"3"}},
        {{where("ORAS", Operator::Equal, "iasi"), where("TIP", Operator::Equal, "C")}, {"1"}},
    };
    for (const auto& c : cases) {
        // The one condition serves all cases, so it is emptied first, from the last row back
        // because removing a row shifts those after it.
        for (int row = static_cast<int>(condition.rows().size()) - 1; row >= 0; --row)
            condition.removeRow(row);
        for (const ConditionRow& row : c.rows) condition.addRow(row);
        const controls::BuiltCondition built = condition.build();
        // A refused condition must not go on to the query, so the test stops here.
        ASSERT_EQ(built.refusal, QString());
        QStringList codes;
        // The SQL and its parameters belong together: typed values travel in params, which is how
        // "o'neil" can be searched. The first word of each row is the code.
        for (const QString& row : rows(masterdata::partnerList(built.sql, built.params)))
            codes << row.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(codes, c.codes) << built.display.toStdString();
    }
}

// The fields the partner list is searched on: the table's columns with the window's captions,
// the ones it does not search removed, PF (not in the list) not offered.
TEST_F(PartnerList, SearchFields) {
    controls::Condition condition;
    masterdata::setUpPartnerSearch(condition, db);
    QStringList offered;
    for (const controls::SearchField& field : condition.offeredFields())
        offered << field.name + QLatin1Char('=') + field.caption;
    // Compared whole and in order, so a field added, dropped, moved or given another caption fails
    // here.
    EXPECT_EQ(offered, (QStringList{"COD=COD",
                                    "NUME=DENUMIRE",
                                    "TIP=TIP",
                                    "CODFISCAL=CODFISCAL",
                                    "AD=ADRESA FACTURARE",
                                    "CP=COD POSTAL FACTURARE",
                                    "ORAS=ORAS",
                                    "TARA=TARA",
                                    "TELEFON=TELEFON",
                                    "FAX=FAX",
                                    "EMAIL=EMAIL",
                                    "ADL=LOCALITATE",
                                    "CPL=COD POSTAL LIVRARE",
                                    "ORASL=LOCALITATE LIVRARE",
                                    "TARAL=TARA LIVRARE",
                                    "BANCA=BANCA",
                                    "CONTBANCAR=CONTBANCAR",
                                    "CODTERT=CODTERT",
                                    "REGCOM=REG. COMERT",
                                    "JUDET=JUDET",
                                    "CODVECHI=CODTERT AUXILIAR",
                                    "SERIEBI=SERIEBI",
                                    "NRBI=NRBI",
                                    "EMISBI=EMISBI",
                                    "DATAEMISBI=DATAEMISBI",
                                    "REPREZENTANT=SUB AGENTIE",
                                    "ID_ANGAJATOR=ANGAJATOR",
                                    "CONTRACT=CONTRACT",
                                    "OBSERVATII=OBSERVATII",
                                    "PRENUMEDELEGAT=PRENUMEDELEGAT",
                                    "CNP=CNP",
                                    "MOBIL=MOBIL",
                                    "DATANDELEGAT=DATANDELEGAT",
                                    "UTILIZATOR=UTILIZATOR",
                                    "DATAC=DATAC",
                                    "CT=CT",
                                    "SOLD=SOLD"}));

    // Asks for the value list anew on each call, which lets the test change the data between
    // calls. The field is found in any letter case: "ID_Angajator" is offered as ID_ANGAJATOR.
    const auto values = [&condition](const char* field) {
        QStringList items;
        for (const controls::ValueItem& item :
             condition.valueList(*condition.field(QString::fromLatin1(field))))
            items << item.value.toText() + QLatin1Char('=') + item.text;
        return items;
    };
    // Employers are chosen among the partners themselves, shown by name with the code as value.
    EXPECT_EQ(values("ID_Angajator"),
              (QStringList{"4=ANA", "3=O'NEIL", "1=SORIN SRL", "2=ȘTEFAN SA"}));
    EXPECT_EQ(values("Reprezentant"), (QStringList{"-1=DA", "0=NU"}));
    // Shows that the DA and NU entries are read from vu_VAL when asked for, not kept from the
    // setup.
    db.execute(QStringLiteral("DELETE FROM vu_VAL"));
    EXPECT_TRUE(values("Reprezentant").isEmpty());
}

// "Urmatorul" and "Precedentul " stop at the ends with their message; "Primul" and "Ultimul "
// fail on an empty list.
TEST(PartnerListSteps, StepsStopAtTheEnds) {
    const QString last = QStringLiteral("Sunteti pozitionat pe ultimul  tert!");
    const QString first = QStringLiteral("Sunteti pozitionat pe primul  tert!");
    // Rows count from 0. From row 0 of 3 a step forward gives 1; from row 2 it would give 3, which
    // is past the end, so the row is -1 and the message is set. An empty list has current -1 and
    // count 0 and is refused both ways.
    const struct {
        int current, count;
        bool forward;
        int row;
        QString refusal;
    } cases[] = {
        {0, 3, true, 1, {}},      {2, 3, true, -1, last},  {1, 3, false, 0, {}},
        {0, 3, false, -1, first}, {-1, 0, true, -1, last}, {-1, 0, false, -1, first},
    };
    for (const auto& c : cases) {
        const masterdata::ListStep step = masterdata::stepInList(c.current, c.count, c.forward);
        EXPECT_EQ(step.row, c.row) << c.current << c.forward;
        EXPECT_EQ(step.refusal, c.refusal) << c.current << c.forward;
    }
    EXPECT_EQ(masterdata::endOfList(3, true), 2);
    EXPECT_EQ(masterdata::endOfList(3, false), 0);
    // Caught by hand so that the error's number can be checked as well as its type.
    try {
        masterdata::endOfList(0, false);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), 3021);
    }
}

TEST_F(PartnerList, DeletesOnlyAPartnerWithoutLines) {
    // A line on an account outside class 4 is enough to block the delete.
    line(1, "5121", 1, 0);
    EXPECT_EQ(masterdata::deletePartnerQuestion(QStringLiteral("O'NEIL")),
              QStringLiteral("Sunteti sigur ca doriti sa stergeti societatea : O'NEIL ?"));
    EXPECT_EQ(
        masterdata::deletePartner(1),
        QStringLiteral("Societatea nu se poate sterge deoarece este utilizata in Inregistrari !"));
    EXPECT_EQ(masterdata::deletePartner(3), QString());
    // Partner 3 is gone, and partner 1 is still there with its stored balance.
    EXPECT_EQ(storedBalances(), (QStringList{"1:7.0", "2:-", "4:-"}));
}

// "Solduri": SOLD is the sum over the partner's lines on class 4 accounts, rounded to the cent;
// a partner without such lines keeps its SOLD.
TEST_F(PartnerList, SolduriStoresTheClassFourBalance) {
    // Partner 2 gets 100.125 - 20 - 30.5 = 49.625, stored as 49.62; the 1000 on 5121 does not
    // count. Partner 4 gets 0.1 - 0.2 = -0.1. Partner 3 has a line, but not on class 4, so its
    // SOLD stays Null, and partner 1 without lines keeps 7.
    line(2, "4111", 100.125, 20);
    line(2, "401", 0, 30.5);
    line(2, "5121", 1000, 0);
    line(3, "5121", 1, 0);
    line(4, "4426", 0.1, 0.2);
    masterdata::recomputeStoredBalances();
    EXPECT_EQ(storedBalances(), (QStringList{"1:7.0", "2:49.62", "3:-", "4:-0.1"}));
}

TEST_F(PartnerList, SolduriThatFailsChangesNothing) {
    line(1, "4111", 10, 0);
    line(2, "401", 0, 5);
    // Makes the update of partner 2 fail in the middle of the run, while partner 1 has a new
    // balance of 10 due.
    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE UPDATE ON Vu_TER WHEN NEW.COD = 2 "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    EXPECT_THROW(masterdata::recomputeStoredBalances(), platform::Error);
    // Partner 1 still has 7.0 and not 10: the balances are stored together or not at all.
    EXPECT_EQ(storedBalances(), (QStringList{"1:7.0", "2:-", "3:-", "4:-"}));
}

// A written partner shows in the list as stored: its row changed, or a new one added.
TEST_F(PartnerList, WrittenPartnerShowsInTheList) {
    platform::db::Recordset list = masterdata::partnerList();
    // The row is found by its COD. The employer's name is passed separately, because the list
    // shows it in Angajator while the written values hold just the employer's code.
    masterdata::showWrittenPartner(list, {{"COD", 3}, {"NUME", "O'NEIL SRL"}, {"ID_Angajator", 2}},
                                   "ȘTEFAN SA");
    // No row has code 9, so one is added. Its employer is Null, so Angajator stays empty although
    // a name is passed.
    masterdata::showWrittenPartner(
        list, {{"COD", 9}, {"NUME", "BETA"}, {"ID_Angajator", Variant::null()}}, "ANA");
    // The list is not sorted again: BETA stands last instead of after ANA, until the list is next
    // loaded. The recordset is moved into rows(), so it must not be used after this.
    EXPECT_EQ(rows(std::move(list)),
              (QStringList{"4 ANA - -", "3 O'NEIL SRL - ȘTEFAN SA", "1 SORIN SRL - -",
                           "2 ȘTEFAN SA - -", "9 BETA - -"}));
}
