#pragma once

#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"
#include "vat/journals/JournalRequest.h"
#include "vat/journals/QueryPieces.h"

// VAT on collection: what a document paid (received) in the period and before it, and the
// split of its base and VAT into the part made exigible by payment and the part still pending.
namespace vat {

// A document query with what its documents paid: the query, and the work table's collection
// columns with the query's columns that fill them, in the same order.
struct DocumenteCuPlati {
    InterogareSql interogare;
    QStringList coloane;
    QStringList expresii;
};

// `documente` (one row per document of journal `jurnal`, with columns DOC, DATAINR, IDF, NDI, Tert)
// with the collection columns added, `total` being a document's total as the work table stores
// it, written over "q", a row of `documente`: COL10 (paid in the period), SOLDI (paid before
// it), DOCPL and DATAPL (the period's latest payment), and on purchases TVAINC (-1 when a line
// of the document in the run's lines is flagged). A payment is a treasury line ("5...") of the
// fiscal year up to the period's end whose reference, leading blanks ignored, is the
// document's number, in a note that holds a line of the document's partner with that
// reference; purchases sum its CREDIT, sales its DEBIT. A document without partner is paid in
// full by itself on its own date.
DocumenteCuPlati cuPlati(const InterogareSql& documente, const CerereJurnal& c,
                         const QString& jurnal, const QString& total);

// Keeps in the TEMP table kDocumenteDeschise (DOC, DATAINR, IDF, NDI) the earlier documents of
// one journal that the period may still need, before they are built: `documente` (one row
// per document, with columns DOC, DATAINR, IDF, NDI, Tert) are those of the fiscal year's days
// before the period, and a document is left out when it has no partner or when what it paid
// before the period, as cuPlati sums it, covers `total`, written over "q", no less than the total
// its row would hold.
void lasaDeschise(platform::db::Connection& db, const CerereJurnal& c,
                  const InterogareSql& documente, const QString& total);

// Completes the user's rows once the period's and the earlier documents' rows are inserted:
// removes the earlier documents that are settled or outside VAT on collection, and splits each
// row's paid and pending parts into base and VAT in the document's own proportion.
void incheieIncasare(platform::db::Connection& db, const CerereJurnal& c);

}  // namespace vat
