#pragma once

#include <QDate>
#include <QLatin1String>
#include <QString>

#include "platform/db/Connection.h"
#include "vat/journals/JournalRequest.h"
#include "vat/journals/QueryPieces.h"

// What a note does with its VAT (vat/CustomsAccounts.h), as conditions of the journal's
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

// The TEMP table of the run's entries with lines on both the collected and the deductible VAT
// accounts that their shape (vat/NoteShape.h) calls a reverse charge or a sale and a purchase:
// NDI, IDF (ID_Formula, -1 when empty), TaxareInversa and VanzareCumparare (1 or 0).
inline constexpr QLatin1String kFormeNote("tmp_FormeNote");

// Replaces the connection's TEMP table kFormeNote with the entries dated from `de` to `panaLa`,
// both included, whatever their journal, each entry's shape built from all its lines by
// vat::ConturiForma over the request's VAT accounts. The notes are those the kept notes
// Vu_NOTE_TVA give with both VAT accounts, through their index NoteTvaCitite, when the accounts
// are of the general chart (4427, 4426); otherwise those of the period's lines on the collected
// VAT account. The caller runs it inside its transaction and reports a failure.
void formeNoteRulare(platform::db::Connection& db, const CerereJurnal& c, const QDate& de,
                     const QDate& panaLa);

// The note is a reverse charge: its invoice and its VAT self-assessed in it (vat::taxareInversa,
// kFormeNote).
QString notaTaxareInversa(const NotaSql& nota);

// The note is a sale and a purchase of one partner (vat::vanzareSiCumparare, kFormeNote).
QString notaVanzareCumparare(const NotaSql& nota);

// The settlement condition `conditie` over an entry's line "s", but for the client's and the
// supplier's lines of a sale and a purchase of one partner in one note, which hold the sale's and
// the purchase's totals.
QString decontareFaraVanzareCumparare(ParametriSql& p, const ConturiCheie& k,
                                      const QString& conditie);

}  // namespace vat
