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

// The notes of one partner's document as one row, so that its payments count once: `documente`
// (a side's document query, one row per note, with columns DataInr, Doc, Nume, CodFiscal, Tert,
// IDF, NDI and TotalDoc) grouped by DOC, DATAINR and Tert whatever the notes' ID_Formula, the
// columns `sume` added up, NDI and IDF the first note's. A note without partner stays a row of
// its own; a note whose TotalDoc is 0 to the ban makes no row and is left out.
InterogareSql noteUnite(const InterogareSql& documente, const QStringList& sume);

// `documente` (one row per document of journal `jurnal`, with columns DOC, DATAINR, IDF, NDI, Tert)
// with the collection columns added, `total` being a document's total as the work table stores
// it, written over "q", a row of `documente`: COL10 (paid in the period), SOLDI (paid before
// it), both to the ban (SOLDI what was paid before the period, COL10 what was paid to its end
// less that), DOCPL and DATAPL (the period's latest note that paid something), and on purchases
// TVAINC (-1 when a line in the run's lines of any of the document's notes with its partner, or
// of its own note when it has none, is flagged). A payment is any line of the fiscal year up to
// the period's end that settles the document's partner line, whatever the means (bank, cash, a
// compensation, a bill of exchange once settled, an advance offset): a line of the document's
// partner whose reference, surrounding blanks and letter case ignored, is the document's
// number, on the account of a line of the document with that partner and on its other side:
// its DEBIT summed on purchases, its CREDIT on sales. A bill of exchange pays the document when
// it is settled, not when accepted: the lines of the document's partner and reference on a
// bill's account (conturiEfecte; on the bank's, which take no partner, of its reference alone)
// count too, and outside the document's own notes a bill's line,
// or a line of the document's account in a note with such a bill's line, counts net of its
// other side. Accepting, renewing, handing the bill to the bank or giving it back pays nothing;
// paying it (the bank's or the till's date), endorsing it, or the bank's collecting it (its
// statement's date) pays. A bill whose lines carry no reference can't be followed: the note
// that accepts it settles the document. A line in the document's currency pays its currency at
// the document's own rate, its lei over its currency: what it pays is the share of its currency
// in the document's, whatever the day's lei and the exchange difference. A credit note pays
// nothing, since it lowers the document itself: outside the bank journals (TIP "B"), whose
// statements hold none, a line whose entry (NDI and ID_Formula) gives back the side's VAT on
// balance (credits the deductible or non-exigible VAT accounts on purchases, debits the
// collected or non-exigible ones on sales) is no payment, and one typed in red stands on the
// document's own side. A document without partner is paid in full by itself on its own date.
// With `reportate`, `documente` are those the year reopening carried (documenteReportate): paid
// on the account of their flagged lines of their reference in the opening note, by any other
// note's line, and flagged on purchases.
DocumenteCuPlati cuPlati(const InterogareSql& documente, const CerereJurnal& c,
                         const QString& jurnal, const QString& total, bool reportate = false);

// Keeps in the TEMP table kDocumenteDeschise (DOC, DATAINR, IDF, NDI) the notes of the earlier
// documents of one journal that the period may still need, before they are built: `documente`
// (one row per note, with columns DOC, DATAINR, IDF, NDI, Tert and the column `total`, no less
// than the total its row would hold) are those of the fiscal year's days before the period. The
// notes of one partner's document are taken together, as noteUnite does, and left out when they
// have no partner or when what they paid before the period, as cuPlati sums it, covers the sum
// of their `total`.
void lasaDeschise(platform::db::Connection& db, const CerereJurnal& c,
                  const InterogareSql& documente, const QString& total);

// Completes the user's rows once the period's and the earlier documents' rows are inserted:
// removes the earlier documents that are settled or outside VAT on collection, and splits each
// row's paid and pending parts into base and VAT in the document's own proportion; what the
// period paid makes exigible no more than was still pending at its start, whatever it paid.
void incheieIncasare(platform::db::Connection& db, const CerereJurnal& c);

}  // namespace vat
