#pragma once

#include <QPageLayout>
#include <QString>

#include "platform/report/ReportDefinition.h"
#include "reports/JournalListing.h"

namespace reports {

// The report "DataRep_Jurnale" made afresh from its design, then set for one run: the company
// and the settings' title and context in the report header, the amounts' masks with the
// settings' decimals, the font size, the detail's date and explanation 40 twips to the right and
// its row rule hidden. Level 0 is the notes (JURNAL, DATAINR, NDI, DOC, TDebitJ, TCreditJ), level
// 1 their lines. The report reads the shaped result in place, without copying it.
platform::report::ReportDefinition DataRep_Jurnale(const JournalListingSettings& settings,
                                                   const QString& company);

// A4 upright with margins of 300 twips: the design's 11232 twips fit across.
QPageLayout journalListingPage();

}  // namespace reports
