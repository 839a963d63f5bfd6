/*
 * Fills the search condition of the entries browser with fields, captions and value lists.
 * addJournalFields must run first, since adjustJournalFields mostly renames, drops or moves fields
 * that it finds already there. Both change the caller's condition in place and use setField to
 * edit a single field.
 */
#include "journal/EntrySearchFields.h"

namespace journal {

namespace {

using controls::FieldType;
using controls::SearchField;

// Code first, then name, sorted by name. Partners and employers share this list because an
// employer is itself a row of Vu_Ter.
const QString kPartners = QStringLiteral("select COD,Nume from Vu_Ter order by Nume");

void setField(controls::Condition& condition, const QString& name, const QString& caption,
              const QString& query = QString(), bool listOnly = false) {
    SearchField* field = condition.field(name);
    if (!field) return;
    field->caption = caption;
    // Without a query only the caption changes, and the field keeps its list and listOnly. With
    // one, both are overwritten, so a call that leaves listOnly out sets it to false.
    if (query.isEmpty()) return;
    field->query = query;
    field->listOnly = listOnly;
}

}  // namespace

void addJournalFields(controls::Condition& condition, platform::db::Connection& db) {
    // Must come first: TERT can be given its list only once the table's columns are among the
    // fields.
    condition.addTableColumns(db, QStringLiteral("Vu_LINII"));
    setField(condition, QStringLiteral("TERT"), QStringLiteral("TERT"), kPartners);
    // No type is given to the employer: its typed value reads as a text.
    condition.addField({QStringLiteral("Vu_TER.ID_Angajator"), QStringLiteral("ANGAJATOR"),
                        controls::fieldType(-1), kPartners});
    condition.addField(
        {QStringLiteral("Vu_TER.CodTert"), QStringLiteral("COD TERT"), controls::fieldType(1)});
}

void adjustJournalFields(controls::Condition& condition) {
    for (const char* name : {"CODCC", "CANTIT", "CODOPER", "ID_FORMULA", "NRLINIE"})
        condition.removeField(QLatin1String(name));
    if (const SearchField* code = condition.field(QStringLiteral("COD"))) {
        // Copied before the removal, because code points to the field held by the condition and
        // must not be read once that field is gone.
        SearchField currency = *code;
        condition.removeField(QStringLiteral("COD"));
        currency.caption = QStringLiteral("DEVIZA");
        currency.name = QStringLiteral("Vu_Linii.COD");
        condition.addField(currency);
    }
    // The partner's name is not a column of Vu_LINII, so it is added here under the name it has in
    // entriesSql.
    condition.addField({QStringLiteral("Nume"), QStringLiteral("TERT NUME"), FieldType::Text});

    // Accounts and journals are marked listOnly; partners and cost centres are not.
    setField(condition, QStringLiteral("CONT"), QStringLiteral("CONT"),
             QStringLiteral("select Cont,Titlu from Vu_PC order by Cont"), true);
    setField(condition, QStringLiteral("JURNAL"), QStringLiteral("JURNAL"),
             QStringLiteral("select COD, Titlu from Vu_Jur order by COD"), true);
    setField(condition, QStringLiteral("TERT"), QStringLiteral("TERT"), kPartners);
    setField(condition, QStringLiteral("CodSucursala"), QStringLiteral("COD SUCURSALA"));
    setField(condition, QStringLiteral("DevCredit"), QStringLiteral("CREDIT VALUTA"));
    setField(condition, QStringLiteral("DevDebit"), QStringLiteral("DEBIT VALUTA"));
    setField(condition, QStringLiteral("Expl"), QStringLiteral("EXPLICATIE"));
    setField(condition, QStringLiteral("CodBug"), QStringLiteral("CENTRU DE COST"),
             QStringLiteral("SELECT COD,Titlu FROM Vu_CC ORDER BY TITLU"));
    setField(condition, QStringLiteral("CODIE"), QStringLiteral("Import\\Export"));
    setField(condition, QStringLiteral("DataInr"), QStringLiteral("DATA INREGISTRARE"));
    setField(condition, QStringLiteral("DataScad"), QStringLiteral("DATA SCADENTA"));
    setField(condition, QStringLiteral("Prov"), QStringLiteral("PROVENIENTA"));
    setField(condition, QStringLiteral("Timp"), QStringLiteral("DATA VALIDARII"));
    setField(condition, QStringLiteral("TVA_Linref"), QStringLiteral("LINIA cu BAZA ptr TVA"));
    setField(condition, QStringLiteral("DocExplicatie"), QStringLiteral("EXPL. DOCUMENT"));
}

}  // namespace journal
