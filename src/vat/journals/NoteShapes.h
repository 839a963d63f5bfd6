#pragma once

#include <QString>

#include "vat/journals/JournalRequest.h"
#include "vat/journals/QueryPieces.h"

// What a purchase's note does with its VAT (vat/CustomsAccounts.h), as conditions of the journal's
// statements. A note is an entry: the lines of Vu_LINII of one NDI and ID_Formula, each condition
// sought through the NDI index, side and sign of the amounts aside, so that a reversal, black or
// red, is read as its note. `nota` names the row whose entry is read: an alias with NDI and
// ID_Formula (a line) or with NDI and IDF (a document row, its empty ID_Formula already -1).
namespace vat {

// The entry of a line under `alias`, or of a document row under `alias` with `idf`.
struct NotaSql {
    QString alias;
    bool idf = false;
};

// The account `cont` is a base line's: an asset, stock or expense account (classes 2, 3, 6), but
// the non-deductible VAT's (635).
QString contBaza(ParametriSql& p, const QString& cont);

// The note has a partner: a line with TERT, or on a partner account (class 4 outside 44).
QString cuPartener(ParametriSql& p, const NotaSql& nota);

// The note has a line on the deductible VAT account.
QString cuTvaDeductibila(ParametriSql& p, const ConturiCheie& k, const NotaSql& nota);

// The note's deductible VAT is paid at customs: it has a line on customs duties (446); or, without
// partner and without base line (contBaza), a line on a bank or cash account.
QString tvaPlatitaLaVama(ParametriSql& p, const NotaSql& nota);

// The note is a reverse charge: lines on both the deductible and the collected VAT accounts, and
// a partner or a base line.
QString taxareInversa(ParametriSql& p, const ConturiCheie& k, const NotaSql& nota);

}  // namespace vat
