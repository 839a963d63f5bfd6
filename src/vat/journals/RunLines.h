#pragma once

#include <QDate>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "vat/journals/JournalRequest.h"

// The journal lines a run reads, copied once from Vu_LINII so that each document piece reads a
// journal's lines of the period in a small table, not through the date index of every line.
namespace vat {

// The ordinary regime (FEL) of a side, whose columns the other side's journals' sales and
// purchases of one partner in one note take: "C-Bunuri pt. nevoile firmei taxabile",
// "V-Bunuri taxabile".
inline constexpr int kFelCumparari = 3;
inline constexpr int kFelVanzari = 12;

// The run's journals with their regime (COD, FEL, an empty FEL as 0), by code: the chosen one,
// or every journal of the side's kind and every cash journal, and the other side's journals
// whose lines the run's lines hold (copiazaLiniiRulare) under the side's ordinary regime.
platform::db::Recordset jurnaleRulare(platform::db::Connection& db, const CerereJurnal& c);

// Replaces the connection's TEMP table tmp_LiniiJurnal with the lines of the run's journals
// dated within the period, and with VAT on collection also those of the fiscal year's days
// before it: of purchases only the documents with a flagged line (TVAINC), since the others
// are exigible whole and leave no earlier row. It reads the shapes of the entries with both VAT
// accounts over those days (formeNoteRulare); in a run of every journal the other side's
// journals give their entries that are a sale and a purchase of one partner in one note, over
// the same days. The reversals that exchange debit and credit read as negative documents
// (intoarceStornariCumparari, intoarceStornariVanzari). The document queries read their
// journal's lines there; an entry's settlement lines and the payments of other journals they
// read in Vu_LINII. The caller runs it inside its transaction and reports a failure.
void copiazaLiniiRulare(platform::db::Connection& db, const CerereJurnal& c);

// VAT on collection also reads the fiscal year's days before the period.
bool cuPerioadaAnterioara(const CerereJurnal& c);

}  // namespace vat
