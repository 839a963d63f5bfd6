/*
 * Checks the search condition that turns rows of field, operator and value into an SQL expression,
 * its bound parameters and a text for the user. The fixture fills a temporary company file, loads
 * the search fields from two of its tables and runs each built condition against the data, so most
 * cases check both the wording of the SQL and the rows it finds. The same condition object serves
 * all the cases of a test, which is why its rows are cleared before new ones are added. Other
 * tests cover refused values, values picked from a list and the fields on offer.
 */
#include "controls/Condition.h"

#include <gtest/gtest.h>

#include <QDate>
#include <stdexcept>

#include "platform/db/Recordset.h"
#include "support/TempCompany.h"

using controls::Condition;
using controls::ConditionRow;
using controls::FieldType;
using controls::Join;
using controls::Operator;
using platform::Variant;
using platform::db::Params;

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

// Five partners and four journal lines timed around 05.03.2026 in a company file, the search
// fields read from the two tables.
class ConditionSearch : public ::testing::Test {
protected:
    // The data sets near misses side by side. ORAS is NULL in one partner and an empty text in
    // another, SOLD is 0 in one and NULL in another, and the three names starting with 50 differ
    // only where a "%" or "_" taken as a wildcard would match too much. Changing a row here
    // changes the expected keys of several tests.
    ConditionSearch() : db(company.path()) {
        db.execute(
            utf8("INSERT INTO Vu_TER (COD, NUME, ORAS, SOLD, DATAC, ID_Angajator) VALUES "
                 "(1, 'ȘTEFAN COM', 'Iași', 100.5, '2026-03-05', NULL),"
                 "(2, '50%_X SRL', NULL, -20, '2026-03-04', NULL),"
                 "(3, '50 AX SRL', '', 0, NULL, NULL),"
                 "(4, '50%AX SRL', 'Cluj', 1234.5, '2026-03-06', 1),"
                 "(5, '''; DROP TABLE Vu_TER; --', 'Cluj', NULL, NULL, NULL)"));
        // One line falls a second before the day begins, one exactly at its start, one inside it
        // and one exactly at the start of the next day, so a bound that is off by one instant or
        // uses the wrong comparison shows up as a missing or extra line.
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, TIMP) VALUES "
                           "(1, 1, '2026-03-04 23:59:59'), (1, 2, '2026-03-05 00:00:00'),"
                           "(1, 3, '2026-03-05 14:20:00'), (1, 4, '2026-03-06 00:00:00')"));
        // valueList is called later without a connection argument, so the condition is given one
        // here. It is a pointer to the fixture's db, which must outlive the condition.
        partners.setConnection(&db);
        partners.addTableColumns(db, QStringLiteral("Vu_TER"));
        // Captions are changed after the fields are loaded, through the pointer that field()
        // returns. The caption then appears in the display text and in refusals, while the SQL
        // goes on using the column name.
        partners.field(QStringLiteral("Nume"))->caption = QStringLiteral("DENUMIRE");
        controls::SearchField* employer = partners.field(QStringLiteral("ID_Angajator"));
        employer->caption = QStringLiteral("ANGAJATOR");
        employer->query = QStringLiteral("SELECT COD, NUME FROM Vu_TER ORDER BY NUME");
        lines.addTableColumns(db, QStringLiteral("Vu_LINII"));
    }

    // The second part of each value stays empty, which marks the text as typed and leaves it to be
    // read by the field's type; a test for a picked value fills that part in itself. The join ties
    // a row to the one before it, so on a first row it has no effect on the SQL expected here.
    static ConditionRow row(const char* field, Operator op, const QString& value = QString(),
                            const QString& secondValue = QString(), Join join = Join::And) {
        return {join, QString::fromLatin1(field), op, {value, {}}, {secondValue, {}}};
    }

    // Rows are removed from the front until none is left, since the condition keeps them between
    // cases. addRow throws for a field that is not on offer, and by then the earlier rows are
    // already gone.
    static void setRows(Condition& condition, const std::vector<ConditionRow>& rows) {
        while (!condition.rows().empty()) condition.removeRow(0);
        for (const ConditionRow& r : rows) condition.addRow(r);
    }

    // The key column of the rows the condition finds in the wrapped list query.
    QList<int> found(const Condition& condition, const QString& list, const char* key) {
        // A refused condition comes back with empty SQL, so the refusal has to be looked at before
        // the SQL is used.
        const controls::BuiltCondition built = condition.build();
        EXPECT_TRUE(built.refusal.isEmpty()) << built.refusal.toStdString();
        // The list query becomes a derived table, so the condition can name the output columns
        // without knowing the tables behind them. The list must therefore select every column that
        // a condition compares. Sorting by the key gives a fixed order to compare with the
        // expected list.
        platform::db::Recordset rows =
            db.query(QStringLiteral("SELECT * FROM (") + list + QStringLiteral(") WHERE ") +
                         built.sql + QStringLiteral(" ORDER BY ") + QLatin1String(key),
                     built.params);
        QList<int> keys;
        for (; !rows.eof(); rows.moveNext()) keys << rows.value(QLatin1String(key)).toInt();
        return keys;
    }
    QList<int> partnersFound() {
        return found(
            partners,
            QStringLiteral("SELECT COD, NUME, ORAS, SOLD, DATAC, ID_Angajator FROM Vu_TER"), "COD");
    }

    // Declared before db, which is opened from its path, and so destroyed after it. The conditions
    // come last, so they go before the connection that partners points to.
    testsupport::TempCompany company;
    platform::db::Connection db;
    Condition partners;
    Condition lines;
};

}  // namespace

TEST_F(ConditionSearch, EachOperatorAndTypeGivesItsSqlValuesDisplayAndRows) {
    // Both sides pass through ro_search_key, so the pattern is folded in the same way as the
    // column. The doubled backslash is a single one in the SQL, the same character that the
    // parameters put before a literal "%" or "_".
    const QString like = QStringLiteral(" LIKE ro_search_key(?) ESCAPE '\\'");
    // A comparison with NULL is not true in SQL, so SOLD <> 0 leaves out partner 5, whose SOLD is
    // NULL, and only the test for empty finds it. Between takes both ends: -20 to 100,5 finds
    // partners 1, 2 and 3, whose values are 100.5, -20 and 0. The second name is spelled with a
    // cedilla where the data has a comma below, and partner 1 is still left out of the unequal
    // ones, so the two letters compare as equal.
    const struct {
        ConditionRow row;
        QString sql;
        Params params;
        QString display;
        QList<int> found;
    } cases[] = {
        // Texts compare by the column's collation (RO_NOCASE for NUME), through the derived
        // table; "contine" and "incepe cu" fold letter case and diacritics and take "%" and "_"
        // literally.
        {row("NUME", Operator::Equal, utf8("ștefan com")),
         QStringLiteral("\"NUME\" = ?"),
         {utf8("ștefan com")},
         utf8("DENUMIRE = ștefan com"),
         {1}},
        {row("NUME", Operator::NotEqual, utf8("ştefan com")),
         QStringLiteral("\"NUME\" <> ?"),
         {utf8("ştefan com")},
         utf8("DENUMIRE <> ştefan com"),
         {2, 3, 4, 5}},
        {row("NUME", Operator::Contains, utf8("ș")),
         QStringLiteral("ro_search_key(\"NUME\")") + like,
         {utf8("%ș%")},
         utf8("DENUMIRE contine ș"),
         {1, 2, 3, 4}},
        {row("NUME", Operator::BeginsWith, QStringLiteral("st")),
         QStringLiteral("ro_search_key(\"NUME\")") + like,
         {QStringLiteral("st%")},
         QStringLiteral("DENUMIRE incepe cu st"),
         {1}},
        {row("NUME", Operator::Contains, QStringLiteral("50%_x")),
         QStringLiteral("ro_search_key(\"NUME\")") + like,
         {QStringLiteral("%50\\%\\_x%")},
         QStringLiteral("DENUMIRE contine 50%_x"),
         {2}},
        {row("NUME", Operator::BeginsWith, QStringLiteral("50")),
         QStringLiteral("ro_search_key(\"NUME\")") + like,
         {QStringLiteral("50%")},
         QStringLiteral("DENUMIRE incepe cu 50"),
         {2, 3, 4}},
        {row("ORAS", Operator::IsEmpty),
         QStringLiteral("(\"ORAS\" IS NULL OR \"ORAS\" = '')"),
         {},
         QStringLiteral("ORAS este vid"),
         {2, 3}},
        {row("ORAS", Operator::IsNotEmpty),
         QStringLiteral("(\"ORAS\" IS NOT NULL AND \"ORAS\" <> '')"),
         {},
         QStringLiteral("ORAS nu este vid"),
         {1, 4, 5}},
        // Numbers read by the Romanian rules.
        {row("SOLD", Operator::Equal, QStringLiteral("100,5")),
         QStringLiteral("\"SOLD\" = ?"),
         {100.5},
         QStringLiteral("SOLD = 100,5"),
         {1}},
        {row("SOLD", Operator::NotEqual, QStringLiteral("0")),
         QStringLiteral("\"SOLD\" <> ?"),
         {0.0},
         QStringLiteral("SOLD <> 0"),
         {1, 2, 4}},
        {row("SOLD", Operator::Less, QStringLiteral("0")),
         QStringLiteral("\"SOLD\" < ?"),
         {0.0},
         QStringLiteral("SOLD < 0"),
         {2}},
        {row("SOLD", Operator::LessOrEqual, QStringLiteral("0")),
         QStringLiteral("\"SOLD\" <= ?"),
         {0.0},
         QStringLiteral("SOLD <= 0"),
         {2, 3}},
        {row("SOLD", Operator::Greater, QStringLiteral("1.000")),
         QStringLiteral("\"SOLD\" > ?"),
         {1000.0},
         QStringLiteral("SOLD > 1.000"),
         {4}},
        {row("SOLD", Operator::GreaterOrEqual, QStringLiteral("1.234,5")),
         QStringLiteral("\"SOLD\" >= ?"),
         {1234.5},
         QStringLiteral("SOLD >= 1.234,5"),
         {4}},
        {row("SOLD", Operator::Between, QStringLiteral("-20"), QStringLiteral("100,5")),
         QStringLiteral("\"SOLD\" BETWEEN ? AND ?"),
         {-20.0, 100.5},
         QStringLiteral("SOLD intre -20 si 100,5"),
         {1, 2, 3}},
        {row("SOLD", Operator::IsEmpty),
         QStringLiteral("(\"SOLD\" IS NULL OR \"SOLD\" = '')"),
         {},
         QStringLiteral("SOLD este vid"),
         {5}},
        // Dates bound as ISO days.
        {row("DATAC", Operator::Equal, QStringLiteral("05.03.2026")),
         QStringLiteral("(\"DATAC\" >= ? AND \"DATAC\" < ?)"),
         {QDate(2026, 3, 5), QDate(2026, 3, 6)},
         QStringLiteral("DATAC = 05.03.2026"),
         {1}},
        {row("DATAC", Operator::GreaterOrEqual, QStringLiteral("05.03.2026")),
         QStringLiteral("\"DATAC\" >= ?"),
         {QDate(2026, 3, 5)},
         QStringLiteral("DATAC >= 05.03.2026"),
         {1, 4}},
        {row("DATAC", Operator::NotEqual, QStringLiteral("05.03.2026")),
         QStringLiteral("(\"DATAC\" < ? OR \"DATAC\" >= ?)"),
         {QDate(2026, 3, 5), QDate(2026, 3, 6)},
         QStringLiteral("DATAC <> 05.03.2026"),
         {2, 4}},
        {row("DATAC", Operator::IsNotEmpty),
         QStringLiteral("(\"DATAC\" IS NOT NULL AND \"DATAC\" <> '')"),
         {},
         QStringLiteral("DATAC nu este vid"),
         {1, 2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display.toStdString());
        setRows(partners, {c.row});
        const controls::BuiltCondition built = partners.build();
        EXPECT_EQ(built.sql, c.sql);
        EXPECT_TRUE(built.params == c.params);
        EXPECT_EQ(built.display, c.display);
        // The expected SQL could be matched word for word and still find the wrong partners, so it
        // is also run.
        EXPECT_EQ(partnersFound(), c.found);
    }
}

// Only a group of two or more rows joined by And gets parentheses; a single row stands bare
// between the Ors. The test for empty brings its own parentheses in the SQL but none in the
// display. The second case shows that the order matters: read from left to right it would be (name
// or SOLD > 0) and cluj, which finds partner 4 alone, while the grouping also finds partner 2 by
// name.
TEST_F(ConditionSearch, SiBindsTighterThanSauAndEachGroupIsInParentheses) {
    const struct {
        std::vector<ConditionRow> rows;
        QString sql;
        QString display;
        QList<int> found;
    } cases[] = {
        {{row("SOLD", Operator::Greater, QStringLiteral("0")),
          row("ORAS", Operator::Equal, QStringLiteral("cluj")),
          row("NUME", Operator::Contains, QStringLiteral("50%_x"), {}, Join::Or)},
         QStringLiteral("(\"SOLD\" > ? AND \"ORAS\" = ?) OR ro_search_key(\"NUME\") LIKE "
                        "ro_search_key(?) ESCAPE '\\'"),
         QStringLiteral("(SOLD > 0 AND ORAS = cluj) OR DENUMIRE contine 50%_x"),
         {2, 4}},
        {{row("NUME", Operator::Contains, QStringLiteral("50%_x")),
          row("SOLD", Operator::Greater, QStringLiteral("0"), {}, Join::Or),
          row("ORAS", Operator::Equal, QStringLiteral("cluj"))},
         QStringLiteral("ro_search_key(\"NUME\") LIKE ro_search_key(?) ESCAPE '\\' OR (\"SOLD\" "
                        "> ? AND \"ORAS\" = ?)"),
         QStringLiteral("DENUMIRE contine 50%_x OR (SOLD > 0 AND ORAS = cluj)"),
         {2, 4}},
        {{row("ORAS", Operator::Equal, QStringLiteral("cluj")),
          row("SOLD", Operator::IsEmpty, {}, {}, Join::Or),
          row("SOLD", Operator::Less, QStringLiteral("0"), {}, Join::Or)},
         QStringLiteral("\"ORAS\" = ? OR (\"SOLD\" IS NULL OR \"SOLD\" = '') OR \"SOLD\" < ?"),
         QStringLiteral("ORAS = cluj OR SOLD este vid OR SOLD < 0"),
         {2, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display.toStdString());
        setRows(partners, c.rows);
        EXPECT_EQ(partners.build().sql, c.sql);
        EXPECT_EQ(partners.build().display, c.display);
        EXPECT_EQ(partnersFound(), c.found);
    }
}

TEST_F(ConditionSearch, ADayFindsEveryTimeOfThatDay) {
    const QString list = QStringLiteral("SELECT NRLINIE, TIMP FROM Vu_LINII");
    const QString day = QStringLiteral("05.03.2026");
    const struct {
        Operator op;
        QString secondValue;
        QList<int> found;
    } cases[] = {
        {Operator::Equal, {}, {2, 3}},
        {Operator::NotEqual, {}, {1, 4}},
        {Operator::Less, {}, {1}},
        {Operator::LessOrEqual, {}, {1, 2, 3}},
        {Operator::Greater, {}, {4}},
        {Operator::GreaterOrEqual, {}, {2, 3, 4}},
        {Operator::Between, day, {2, 3}},
        {Operator::Between, QStringLiteral("6.3.2026"), {2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(controls::operatorText(c.op).toStdString());
        setRows(lines, {row("TIMP", c.op, day, c.secondValue)});
        EXPECT_EQ(found(lines, list, "NRLINIE"), c.found);
    }
    // A day picked from a list binds alike.
    ConditionRow picked = row("TIMP", Operator::Equal);
    picked.value = {day, QDate(2026, 3, 5)};
    setRows(lines, {picked});
    EXPECT_EQ(found(lines, list, "NRLINIE"), (QList<int>{2, 3}));
}

// Partner 5 has this very text as its name, so finding exactly that partner shows that the quote
// and the semicolons arrived as part of a bound value and were compared like any other character.
TEST_F(ConditionSearch, TypedTextNeverReachesTheSql) {
    const QString attack = QStringLiteral("'; DROP TABLE Vu_TER; --");
    setRows(partners, {row("NUME", Operator::Equal, attack)});
    EXPECT_EQ(partnersFound(), QList<int>{5});
    setRows(partners, {row("NUME", Operator::Contains, attack)});
    EXPECT_EQ(partnersFound(), QList<int>{5});
    // The table still holds its five partners, so nothing in the text was run as a statement.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Vu_TER")).toInt(), 5);

    // Columns come only from the field list.
    EXPECT_THROW(partners.addRow(row("NUME\" = NUME OR 1 = 1 --", Operator::IsEmpty)),
                 std::invalid_argument);
    // The refused row leaves the condition as it was, with the one row from the search above.
    EXPECT_EQ(partners.rows().size(), 1u);
}

// One unreadable value refuses the whole condition, even when it is the second value of a Between
// and the row before it is good. The message names the field by its caption. The last case types a
// name that the field's list does contain: typed text is not looked up there but read as a number,
// so it is refused.
TEST_F(ConditionSearch, AValueThatDoesNotReadAsItsTypeRefusesTheSearch) {
    const struct {
        std::vector<ConditionRow> rows;
        QString refusal;
    } cases[] = {
        {{row("SOLD", Operator::Equal, QStringLiteral("12a"))},
         QStringLiteral("Valoare incorecta pentru SOLD !")},
        {{row("SOLD", Operator::Equal, QString())},
         QStringLiteral("Valoare incorecta pentru SOLD !")},
        {{row("NUME", Operator::Equal, QStringLiteral("x")),
          row("SOLD", Operator::Between, QStringLiteral("1"), QStringLiteral("doi"))},
         QStringLiteral("Valoare incorecta pentru SOLD !")},
        {{row("DATAC", Operator::Equal, QStringLiteral("31.02.2026"))},
         QStringLiteral("Valoare incorecta pentru DATAC !")},
        {{row("ID_ANGAJATOR", Operator::Equal, utf8("ȘTEFAN COM"))},
         QStringLiteral("Valoare incorecta pentru ANGAJATOR !")},
    };
    for (const auto& c : cases) {
        setRows(partners, c.rows);
        const controls::BuiltCondition built = partners.build();
        EXPECT_EQ(built.refusal, c.refusal);
        // Nothing of the rows already read is left behind, so a caller cannot run half a condition
        // by mistake.
        EXPECT_TRUE(built.sql.isEmpty() && built.params.empty() && built.display.isEmpty());
    }
}

// In the field's query the first column gives the value and the second the text shown. The query
// sorts by name, which puts the partner with code 1 last, at index 4.
TEST_F(ConditionSearch, AValuePickedFromTheListIsItsCode) {
    const controls::SearchField& employer = *partners.field(QStringLiteral("id_angajator"));
    const std::vector<controls::ValueItem> list = partners.valueList(employer);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[4].text, utf8("ȘTEFAN COM"));
    EXPECT_TRUE(list[4].value == Variant(1));

    ConditionRow picked = row("ID_ANGAJATOR", Operator::Equal);
    picked.value = {list[4].text, list[4].value};
    setRows(partners, {picked});
    // The display keeps the name that was picked, while the search compares the code 1, which is
    // the ID_Angajator of partner 4.
    EXPECT_EQ(partners.build().display, utf8("ANGAJATOR = ȘTEFAN COM"));
    EXPECT_EQ(partnersFound(), QList<int>{4});
    // Typed, the code reads as the field's type.
    setRows(partners, {row("ID_ANGAJATOR", Operator::Equal, QStringLiteral("1"))});
    EXPECT_EQ(partnersFound(), QList<int>{4});
}

TEST_F(ConditionSearch, FieldsComeFromTheTableAndOnlyThoseOfTheQueryAreOffered) {
    const std::vector<controls::SearchField>& fields = partners.fields();
    // Stops the test here if fields are missing, since the lines below index up to 2.
    ASSERT_GE(fields.size(), 3u);
    EXPECT_EQ(fields[0].name, QStringLiteral("COD"));
    EXPECT_EQ(fields[2].name, QStringLiteral("TIP"));
    EXPECT_EQ(fields[2].caption, QStringLiteral("TIP"));
    // The names are spelled in mixed case on purpose: looking up a field ignores letter case.
    const struct {
        const Condition& condition;
        const char* name;
        FieldType type;
    } types[] = {
        {partners, "cod", FieldType::Number},      {partners, "Nume", FieldType::Text},
        {partners, "PROCPEN", FieldType::Number},  {partners, "Reprezentant", FieldType::Number},
        {partners, "DataEmisBI", FieldType::Date}, {lines, "TIMP", FieldType::Date},
        {lines, "CodSucursala", FieldType::Text},
    };
    for (const auto& t : types) {
        const controls::SearchField* field = t.condition.field(QLatin1String(t.name));
        ASSERT_TRUE(field) << t.name;
        EXPECT_TRUE(field->type == t.type) << t.name;
    }
    EXPECT_TRUE(controls::fieldType(-1) == FieldType::Text);
    // A name that differs from an existing field only in letter case counts as a duplicate and is
    // turned down.
    EXPECT_THROW(partners.addField({QStringLiteral("nume"), QStringLiteral("X")}),
                 std::invalid_argument);

    // An added field compares the column after its last ".".
    partners.addField({QStringLiteral("Vu_TER.CodTert"), QStringLiteral("COD TERT")});
    // The row names the field in lower case, yet the SQL uses the spelling given when the field
    // was added, cut after the last "." because the derived table has no Vu_TER to qualify it
    // with.
    setRows(partners, {row("vu_ter.codtert", Operator::IsEmpty), row("SOLD", Operator::IsEmpty)});
    EXPECT_EQ(partners.build().sql, QStringLiteral("(\"CodTert\" IS NULL OR \"CodTert\" = '') AND "
                                                   "(\"SOLD\" IS NULL OR \"SOLD\" = '')"));

    // A field the query lacks is not offered, and its rows go.
    partners.setQueryColumns({QStringLiteral("cod"), QStringLiteral("CodTert")});
    QStringList offered;
    // Matching ignores case, and "CodTert" brings in two fields: the table's own column and the
    // added one, whose part after the "." is the same. Until the query columns are set, as in the
    // other tests, rows on any loaded field are taken.
    for (const controls::SearchField& field : partners.offeredFields()) offered << field.name;
    EXPECT_EQ(offered, (QStringList{QStringLiteral("COD"), QStringLiteral("CODTERT"),
                                    QStringLiteral("Vu_TER.CodTert")}));
    // The SOLD row went with its field, and the row that stays keeps the spelling it was added
    // with.
    ASSERT_EQ(partners.rows().size(), 1u);
    EXPECT_EQ(partners.rows()[0].field, QStringLiteral("vu_ter.codtert"));
    // SOLD is still a known field here, but being known is not enough: a row can only use a field
    // on offer.
    EXPECT_THROW(partners.addRow(row("SOLD", Operator::IsEmpty)), std::invalid_argument);

    // Removing a field removes its rows.
    EXPECT_TRUE(partners.removeField(QStringLiteral("VU_TER.CODTERT")));
    EXPECT_FALSE(partners.field(QStringLiteral("Vu_TER.CodTert")));
    EXPECT_TRUE(partners.rows().empty());
    // Removing a field that is already gone reports false and does not throw.
    EXPECT_FALSE(partners.removeField(QStringLiteral("Vu_TER.CodTert")));
}
