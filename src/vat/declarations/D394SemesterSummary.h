#pragma once

#include <QString>

#include "platform/db/Recordset.h"
#include "platform/report/Preview.h"
#include "platform/report/ReportDefinition.h"
#include "vat/declarations/D394Semester.h"
#include "vat/declarations/D394SemesterTexts.h"

// The printed summary of a semester's declaration 394, "DataRep_Dec394": the authority's form
// with the company's identity and the declaration's count and totals, in one detail band.
namespace vat::declarations {

inline const QString kTitluRezumatD394 = QStringLiteral("Listare Dclaratie 394");

// The form with its boxes empty.
platform::report::ReportDefinition DataRep_Dec394();

// The filled form over the company row `info`, for a modeless preview: the semester's year and
// number, the code `cui` (eight characters), each identity box whose column is neither Null nor
// empty, the count through "###,##0" and the totals through "###,###,##0".
platform::report::Preview rezumatD394(const platform::db::Recordset& info, const SemestruD394& s,
                                      const QString& cui, const TexteD394Semestru& t);

}  // namespace vat::declarations
