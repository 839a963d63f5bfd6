#pragma once

#include <QDate>
#include <QString>

#include "data/DataEnv.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportDefinition.h"

// The VAT return printed on the layout of form 300: the report "DataRep_DecTVA" over the Data
// Environment command lstDecTVA_Parent (the sections of VU_LTVAT by COD, each with the user's
// rows of its code in lstDecTVA_Child by NROW).
namespace vat::declarations {

inline const QString kCapitolDecont = QStringLiteral("lstDecTVA_Child");

// The report as designed: the identity captions empty, the amounts through "###,##0.00" and a
// cell that does not apply (-1 with its flag Val_Acc / TVA_Acc 0) as "x".
platform::report::ReportDefinition DataRep_DecTVA();

// The identity block from the current row of `info` (Vu_Info) and the month and year of `luna`:
// the month's name in capitals, the fiscal code in its letter box and thirteen boxes, the name
// and legal form, the address and bank. Error 3021 when `info` has no current row.
void completeazaIdentitate(platform::report::ReportDefinition& report,
                           const platform::db::Recordset& info, const QDate& luna);

// "Listare" after the second pass: reads the identity row (Get_Info) and the user's return
// (lstDecTVA_Parent) on `env`, closing both results, and shows the modal preview. Errors go to
// the caller.
void listeazaDecont(data::DataEnv& env, const QString& utilizator, const QDate& luna);

}  // namespace vat::declarations
