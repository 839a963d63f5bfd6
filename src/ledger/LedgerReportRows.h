#pragma once

#include <QString>

#include "platform/report/ReportDefinition.h"

// What the request changes of the general ledger's layout before a run.
namespace ledger {

// Collapses the "Cumuli Anteriori" row of the group header: its label and amounts hidden and
// of no height, its rules of no height under the account row, its bottom rule hidden there. The
// group header then holds the account row and the rule under it, and the openings count 0.
void AscundeCumuliAnteriori(platform::report::ReportDefinition& report);

// Collapses the "Sold perioada" row of the group footer: its label, amounts and rules hidden
// and of no height, the account-total row and its rules moved to the top, the rule between the
// rows hidden, the bottom rule right under the account-total row and the band's height 0, so
// that the footer is the account-total row.
void AscundeSoldPerioada(platform::report::ReportDefinition& report);

// Sets the size of every label and box but the two hidden period sums to `size`, the text of
// a number: error 13 for a text that is no number, 380 for one not above 0.
void SetFontRaport(platform::report::ReportDefinition& report, const QString& size);

}  // namespace ledger
