#pragma once

#include "vat/journals/JournalRequest.h"
#include "vat/journals/QueryPieces.h"

namespace vat {

// The documents under VAT on collection that the year reopening carried open into the fiscal
// year's opening note (its lines dated the year's first day, flagged TVAINC, with a partner),
// of the request's side, one row per partner and reference: the rows of documenteCumparare or
// documenteVanzare, the reference as Doc, dated the day kept for the document
// (Vu_RedeschidereDocumente), or the note's own without one. TotalDoc is what the note carries
// of it on the side's partner accounts (suppliers and fixed-asset suppliers, or clients; negated
// on purchases as there), TVA its non-exigible VAT, BITVA the rest of the total; an item whose
// total is 0 to the ban or not on its side makes no row.
InterogareSql documenteReportate(const CerereJurnal& c);

}  // namespace vat
