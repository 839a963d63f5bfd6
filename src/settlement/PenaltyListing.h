#pragma once

#include <QString>

#include "controls/GridPrintSettings.h"

// The print and HTML copy of the penalties list.
namespace settlement {

// The print of the selected rows: the bold page header "R A P O R T", the headings on every
// page, "Editat de Dureska" and the page number in the page footer.
controls::GridPrintSettings penaltyPrintSettings();

// Penalizari.htm in the program folder, replaced at each print.
QString penaltyHtmlFile();

}  // namespace settlement
