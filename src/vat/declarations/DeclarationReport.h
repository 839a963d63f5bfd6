#pragma once

#include <QPageLayout>
#include <QString>

#include "platform/db/Connection.h"
#include "platform/report/Preview.h"
#include "platform/report/ReportDefinition.h"
#include "vat/declarations/DeclarationRequest.h"

// The printed declaration 100, "DataRep_DecImpozit": the authority's form, its fixed texts and
// the named boxes that casetePrint fills.
namespace vat::declarations {

inline const QString kTitluDeclaratie =
    QStringLiteral("Declaratie Obligatii de plata la Bugetul de Stat");

// The form with its boxes empty, in reading order: the title, the month, the company's
// identity, the 35 lines under their section headings (lblV1 to lblV35), the payment rows in two
// blocks of eight (lblIRS1 to lblIRS48), the code footnotes and the signatures. Its parts are
// bands printed once for the company row, so that the pages break between them.
platform::report::ReportDefinition DataRep_DecImpozit();

// A4 upright.
QPageLayout paginaDeclaratie();

// "Listare": the filled form over the company row, for a modeless preview. Reads only; errors (no
// company row among them) go to the caller, which then shows nothing.
platform::report::Preview previzualizareDeclaratie(platform::db::Connection& db,
                                                   const CerereDeclaratie& c);

}  // namespace vat::declarations
