#pragma once

#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"
#include "vat/journals/JournalRequest.h"
#include "vat/journals/QueryPieces.h"

// VAT on collection: what a document paid (received) in the period and before it, and the
// split of its base and VAT into the part made exigible by payment and the part still pending.
namespace vat {

// The work table's collection columns and their select expressions, in the same order.
struct ColoaneIncasare {
    QStringList coloane;
    QStringList expresii;
};

// The collection columns of a document row under `alias` (columns DOC, DATAINR, IDF, Tert) of
// journal `jurnal`, whose total as the work table stores it is `total`: COL10 (paid in the
// period), SOLDI (paid before it), DOCPL and DATAPL (the period's latest payment), and on
// purchases TVAINC (-1 when a line of the document is flagged). A payment is a treasury line
// ("5...") of the fiscal year up to the period's end whose reference, leading blanks ignored,
// is the document's number, in a note that holds a line of the document's partner with that
// reference; purchases sum its CREDIT, sales its DEBIT. A document without partner is paid in
// full by itself on its own date.
ColoaneIncasare coloaneIncasare(ParametriSql& p, const CerereJurnal& c, const QString& jurnal,
                                const QString& alias, const QString& total);

// Completes the user's rows once the period's and the earlier documents' rows are inserted:
// removes the earlier documents that are settled or outside VAT on collection, and splits each
// row's paid and pending parts into base and VAT in the document's own proportion.
void incheieIncasare(platform::db::Connection& db, const CerereJurnal& c);

}  // namespace vat
