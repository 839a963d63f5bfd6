#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"
#include "vat/journals/JournalRequest.h"
#include "vat/journals/QueryPieces.h"

namespace vat {

// The documents of one sales journal dated within [de, panaLa], both days included, read in the
// run's lines (copiazaLiniiRulare, from `de` or earlier), one row
// each, those whose total is 0 to the ban left out. Columns: DataInr, Doc, Nume, CodFiscal (of the
// client, the partner of the document's first line on the client account), Tert, IDF (the
// document's ID_Formula, -1 when empty), NDI (its note), TotalDoc (client and cash debits, entries
// with a settlement line left out), ScuDD, Export, SfaraDD, ExportFaraDD (revenue on associated
// accounts by root kind), BITVA, BITVANeex (revenue, an advance invoiced on 419 with it, at the
// standard and at the reduced rates, Null when none), TVA, TVANeex (collected VAT at those
// rates). A VAT line that no revenue line names by its rate or TVA_LINREF (typed line by line)
// takes as its base the revenue without a rate when all such VAT is of one rate, else its VAT at
// its rate. With VAT on collection every rate is standard. With `numai`, only the documents of
// that TEMP table (liniiJurnal).
InterogareSql documenteVanzare(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                               const QDate& panaLa, const QString& numai = QString());

// The amount columns of documenteVanzare's rows, each the sum of its document's lines.
QStringList sumeDocumentVanzare();

// The same documents, one row each with columns DOC, DATAINR, IDF, NDI, Tert (as
// documenteVanzare's) and Margine: the sum of the positive debits that can make its total, no
// less than its TotalDoc.
InterogareSql margineVanzare(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                             const QDate& panaLa);

// Turns the sales reversed by exchanging debit and credit, among the run's lines, into negative
// sales: an entry (NDI and ID_Formula) that credits the client or cash account, debits neither,
// and debits the collected VAT account or a revenue account (its class, 472) gets each line's
// DEBIT and CREDIT exchanged and negated, and STORNO 1.
void intoarceStornariVanzari(platform::db::Connection& db, const CerereJurnal& c);

}  // namespace vat
