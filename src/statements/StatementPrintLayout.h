#pragma once

#include <QPageLayout>

#include "platform/report/ReportDefinition.h"

namespace statements {

// The report "DataRep_Formulare" as designed: the company identity block with its boxed codes,
// the title "BILANT" and the date in the report header (Section4), the column captions and rules
// in the page header (Section2), the row's name, number and two values in the detail (Section1,
// placed by the print from the page header's rules), the credit line in the page footer
// (Section3) and the signature captions in the report footer (Section5).
platform::report::ReportDefinition DataRep_Formulare();

// Places the detail's boxes and rules from the page header's column rules, after the table's
// left edge moved to 60: the name's bold part over its regular part, the number and the two
// values from the top of the row, a rule on each column boundary through the whole row and one
// under it; the two value columns' captions over their values; then the page header's third
// rule moves 10 twips left.
void placeDetail(platform::report::ReportDefinition& report);

// A4 upright, the design's 10215 twips centred across.
QPageLayout statementPage();

}  // namespace statements
