/*
 * Prepares a search condition for the partner list on a connection the caller owns. The fields are
 * first made from the table's columns; after that they are looked up by name to be recaptioned,
 * removed or given a value list, so addTableColumns() has to run before those steps. The last step
 * ties the search to the columns that readList() can filter on.
 */
#include "masterdata/PartnerSearch.h"

#include "masterdata/PartnerList.h"

namespace masterdata {

namespace {

// The field must already exist, because the pointer returned by field() is used at once.
void caption(controls::Condition& condition, const char* field, const QString& text) {
    condition.field(QString::fromLatin1(field))->caption = text;
}

// Both queries passed here give the value to compare in the first column and its text in the
// second.
void valueList(controls::Condition& condition, const char* field, const QString& query) {
    controls::SearchField* searched = condition.field(QString::fromLatin1(field));
    searched->query = query;
    searched->listOnly = false;
}

}  // namespace

void setUpPartnerSearch(controls::Condition& condition, platform::db::Connection& db) {
    condition.setConnection(&db);
    condition.addTableColumns(db, QStringLiteral("Vu_TER"));
    caption(condition, "CodVechi", QStringLiteral("CODTERT AUXILIAR"));
    caption(condition, "AD", QStringLiteral("ADRESA FACTURARE"));
    caption(condition, "CP", QStringLiteral("COD POSTAL FACTURARE"));
    caption(condition, "ADL", QStringLiteral("LOCALITATE"));
    caption(condition, "RegCom", QStringLiteral("REG. COMERT"));
    // Reprez and ProcPen go from the search only; the list still shows them. Reprez is not
    // Reprezentant, which stays and is captioned below.
    for (const char* removed : {"AD3", "CreditAC", "TotalDAT", "Utilizabil", "Reprez", "ID_Tarif",
                                "PlatesteTVA", "ProcPen", "Familie"})
        condition.removeField(QString::fromLatin1(removed));
    caption(condition, "ID_Angajator", QStringLiteral("ANGAJATOR"));
    // ID_Angajator holds the COD of another partner, so each code is paired with that partner's
    // name.
    valueList(condition, "ID_Angajator",
              QStringLiteral("SELECT COD, NUME FROM Vu_TER ORDER BY NUME"));
    caption(condition, "CPL", QStringLiteral("COD POSTAL LIVRARE"));
    caption(condition, "OrasL", QStringLiteral("LOCALITATE LIVRARE"));
    caption(condition, "TaraL", QStringLiteral("TARA LIVRARE"));
    caption(condition, "Reprezentant", QStringLiteral("SUB AGENTIE"));
    // The values match the -1 and 0 kept in Reprezentant. Each inner SELECT yields at most one
    // row, so "DA" and "NU" appear once each, and neither appears while Vu_VAL is empty.
    valueList(condition, "Reprezentant",
              QStringLiteral("SELECT -1, 'DA' AS Tip FROM (SELECT 1 FROM Vu_VAL LIMIT 1) "
                             "UNION ALL SELECT 0, 'NU' FROM (SELECT 1 FROM Vu_VAL LIMIT 1)"));
    caption(condition, "Nume", QStringLiteral("DENUMIRE"));
    condition.setQueryColumns(partnerListColumns());
}

}  // namespace masterdata
