/*
 * Runs the journal browser's queries against the fixture's company and checks the rows, the
 * footers and the searchable fields. A search starts as a field list, takes a row with a typed or
 * picked value, and is built into SQL with its params, which `searchedEntries` wraps into the
 * query the model shows. Lines are compared as note/line texts, so a case proves both which lines
 * are found and their order.
 */
#include <gtest/gtest.h>

#include "EntriesFixture.h"
#include "controls/Condition.h"
#include "journal/EntriesQuery.h"
#include "journal/EntrySearchFields.h"

using controls::ConditionRow;
using controls::Operator;
using journaltest::EntriesFixture;
using platform::Variant;

namespace {

// Holds one model per test; a later `show` replaces the query of the earlier one, so a test can
// compare several results in turn.
class EntriesQuery : public EntriesFixture {
protected:
    // Gives the model its columns and footers before the query, so that they are in place when the
    // rows and totals of that query are asked for.
    void show(const controls::PagedQueryModel::Query& query) {
        model.setColumns(journal::entryColumns());
        model.setFooters(journal::entryFooters());
        model.setQuery(query);
    }

    // Footer texts in the order of `kAmountColumns`; the expected lists below must keep that
    // order.
    QStringList footers() const {
        QStringList texts;
        for (const int column : journal::kAmountColumns) texts << model.footerText(column);
        return texts;
    }

    controls::PagedQueryModel model;
};

}  // namespace

// Every line, newest date first, then the highest note, then the lines of a note in order; the
// looked-up columns follow each line's partner, employer and cost centre, and lines without
// them are listed all the same.
TEST_F(EntriesQuery, AnEmptyConditionListsEveryLineNewestFirst) {
    show(journal::searchedEntries(company.path(), QString(), {}));
    EXPECT_EQ(lines(model), (QStringList{"3/1", "3/2", "5/1", "2/1", "1/1", "1/2", "4/1"}));
    EXPECT_EQ(footers(), (QStringList{"258,00", "150,00", "20,00", "0,00"}));

    // Joins five looked-up values of a row with bars, so a missing one leaves its place empty and
    // the others keep theirs. Null and an empty text look the same here.
    const auto looked = [&](int row) {
        QStringList values;
        for (const char* field : {"NUME", "TITLU", "CodTert", "Angajator", "ID_Angajator"}) {
            const Variant value = model.fieldValue(row, QLatin1String(field));
            values << (value.isNull() ? QString() : value.toText());
        }
        return values.join(QLatin1Char('|'));
    };
    EXPECT_EQ(looked(0), QStringLiteral("ALFA SRL||A-1||"));
    EXPECT_EQ(looked(3), QStringLiteral("|Productie|||"));
    EXPECT_EQ(looked(4), QStringLiteral("BETA SA||B-2|ALFA SRL|1"));
}

// The opening shows the lines from the first day of the current month on; a month without
// lines shows none, with zero totals.
TEST_F(EntriesQuery, RecentEntriesStartOnTheFirstDayOfTheMonth) {
    show(journal::recentEntries(company.path(), QDate(2026, 3, 31)));
    EXPECT_EQ(lines(model), (QStringList{"3/1", "3/2", "5/1", "2/1", "1/1", "1/2"}));

    // A date that is itself the first of its month is the other edge. The footers must still give
    // four zero texts when there are no rows.
    show(journal::recentEntries(company.path(), QDate(2026, 5, 1)));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(footers(), (QStringList{"0,00", "0,00", "0,00", "0,00"}));
}

// The browser's field list, in its order, with the captions, types and lists that differ from
// a column's own.
TEST_F(EntriesQuery, FieldListInItsOrderWithItsCaptionsAndLists) {
    controls::Condition condition;
    journal::addJournalFields(condition, db);
    journal::adjustJournalFields(condition);
    QStringList names;
    for (const controls::SearchField& field : condition.fields()) names << field.name;
    // Compared as one joined text, so a missing, extra or moved field fails, not just a wrong
    // name. Three of the last four names carry their table, which `condition.field` below needs in
    // full.
    EXPECT_EQ(names.join(QLatin1Char(',')),
              QStringLiteral("NDI,JURNAL,DATAINR,CONT,EXPL,DEBIT,CREDIT,DOC,MARCA,LITM,CODBUG,"
                             "CURS,DEVDEBIT,DEVCREDIT,TERT,TVA_LINREF,COTATVA,PROV,DATASCAD,"
                             "UTILIZATOR,TIMP,CODIE,CODTREZO,CODSUCURSALA,DOCEXPLICATIE,TIPDOC,"
                             "TVAINC,Vu_TER.ID_Angajator,Vu_TER.CodTert,Vu_Linii.COD,Nume"));

    // An empty `query` means the field has no list to pick from. CONT and JURNAL are limited to
    // their lists; TERT has a list too but also takes other input, hence `listOnly` false.
    const struct {
        const char* name;
        const char* caption;
        controls::FieldType type;
        const char* query;
        bool listOnly;
    } fields[] = {
        {"NDI", "NDI", controls::FieldType::Number, "", false},
        {"CONT", "CONT", controls::FieldType::Text, "select Cont,Titlu from Vu_PC order by Cont",
         true},
        {"JURNAL", "JURNAL", controls::FieldType::Text,
         "select COD, Titlu from Vu_Jur order by COD", true},
        {"TERT", "TERT", controls::FieldType::Number, "select COD,Nume from Vu_Ter order by Nume",
         false},
        {"CODBUG", "CENTRU DE COST", controls::FieldType::Text,
         "SELECT COD,Titlu FROM Vu_CC ORDER BY TITLU", false},
        {"CODSUCURSALA", "COD SUCURSALA", controls::FieldType::Text, "", false},
        {"DEVCREDIT", "CREDIT VALUTA", controls::FieldType::Number, "", false},
        {"DEVDEBIT", "DEBIT VALUTA", controls::FieldType::Number, "", false},
        {"EXPL", "EXPLICATIE", controls::FieldType::Text, "", false},
        {"CODIE", "Import\\Export", controls::FieldType::Text, "", false},
        {"DATAINR", "DATA INREGISTRARE", controls::FieldType::Date, "", false},
        {"DATASCAD", "DATA SCADENTA", controls::FieldType::Date, "", false},
        {"PROV", "PROVENIENTA", controls::FieldType::Text, "", false},
        {"TIMP", "DATA VALIDARII", controls::FieldType::Date, "", false},
        {"TVA_LINREF", "LINIA cu BAZA ptr TVA", controls::FieldType::Number, "", false},
        {"DOCEXPLICATIE", "EXPL. DOCUMENT", controls::FieldType::Text, "", false},
        {"Vu_TER.ID_Angajator", "ANGAJATOR", controls::FieldType::Text,
         "select COD,Nume from Vu_Ter order by Nume", false},
        {"Vu_TER.CodTert", "COD TERT", controls::FieldType::Text, "", false},
        {"Vu_Linii.COD", "DEVIZA", controls::FieldType::Text, "", false},
        {"Nume", "TERT NUME", controls::FieldType::Text, "", false},
    };
    for (const auto& expected : fields) {
        SCOPED_TRACE(expected.name);
        const controls::SearchField* field = condition.field(QLatin1String(expected.name));
        // Ends the test on an unknown name, since the checks after it read through the pointer.
        ASSERT_TRUE(field);
        EXPECT_EQ(field->caption, QLatin1String(expected.caption));
        EXPECT_EQ(field->type, expected.type);
        EXPECT_EQ(field->query, QLatin1String(expected.query));
        EXPECT_EQ(field->listOnly, expected.listOnly);
    }
}

// A condition on the fields that name a looked-up table resolves against the wrapped query,
// typed or picked; typed texts are values, never SQL.
TEST_F(EntriesQuery, ConditionsOnTheAddedFieldsResolveAgainstTheRows) {
    // `code` is what a pick from the list adds to the text, and `{}` stands for plain typing.
    // Employer "1" typed and "ALFA SRL" picked with code 1 must find the same lines, 5/1 and 1/1.
    // "alfa" finds ALFA SRL, so letter case does not count. The quote in O'NEIL SRL must match as
    // text, and the text with OR in it must find nothing; if it became part of the SQL, it could
    // match every line.
    const struct {
        const char* field;
        Operator op;
        const char* text;
        Variant code;
        QStringList lines;
    } cases[] = {
        {"Vu_Linii.COD", Operator::Equal, "eur", {}, {"2/1"}},
        {"Vu_TER.CodTert", Operator::Equal, "B-2", {}, {"1/1"}},
        {"Vu_TER.ID_Angajator", Operator::Equal, "1", {}, {"5/1", "1/1"}},
        {"Vu_TER.ID_Angajator", Operator::Equal, "ALFA SRL", 1, {"5/1", "1/1"}},
        {"Nume", Operator::Contains, "alfa", {}, {"3/1", "3/2"}},
        {"Nume", Operator::Equal, "O'NEIL SRL", {}, {"5/1"}},
        {"Nume", Operator::Equal, "x' OR '1'='1", {}, {}},
        {"TERT", Operator::Equal, "BETA SA", 2, {"1/1"}},
        {"DATAINR", Operator::Equal, "10.03.2026", {}, {"5/1", "2/1", "1/1", "1/2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        // A new condition for each case, or the rows of earlier cases would narrow the later ones.
        controls::Condition condition;
        journal::addJournalFields(condition, db);
        journal::adjustJournalFields(condition);
        // The columns of the entries query must be known before `build`, which turns the field
        // names into SQL for that query.
        condition.setQueryColumns(journal::entryFields(db));
        ConditionRow row;
        row.field = QLatin1String(c.field);
        row.op = c.op;
        row.value = {QString::fromUtf8(c.text), c.code};
        condition.addRow(row);
        const controls::BuiltCondition built = condition.build();
        // A refused condition ends the test here with its reason, before its SQL is run.
        ASSERT_TRUE(built.refusal.isEmpty()) << built.refusal.toStdString();
        // The SQL and the params come from the same `build` and must be passed on together.
        show(journal::searchedEntries(company.path(), built.sql, built.params));
        EXPECT_EQ(lines(model), c.lines);
    }
}
