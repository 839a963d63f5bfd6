#pragma once

#include <QDate>
#include <QString>

#include "vat/journals/JournalRequest.h"
#include "vat/journals/QueryPieces.h"

// VAT on collection: the lines that pay a document, and what each pays of it.
namespace vat {

// The settlements of the documents of "q" (a WITH table with columns DOC, DATAINR, IDF, NDI,
// Tert, and the document's total `total` written over "q") dated from the fiscal year's start to
// `panaLa`, one row per settling line, as cuPlati defines them (Collection.h): the document's
// key DOC, DATAINR, IDF, NDI, the line's date Data, document DocPlata, note NotaPlata and NRLINIE,
// and Suma, what it pays in lei of the document (unrounded when paid in its currency); a line
// that moves the debt onto a bill, or back, pays minus what the bill's line beside it pays, so
// that its note pays nothing. With `reportate`, "q" holds the carried documents. A SELECT.
QString platiDocumente(ParametriSql& p, const CerereJurnal& c, const QString& total,
                       const QDate& panaLa, bool reportate = false);

}  // namespace vat
