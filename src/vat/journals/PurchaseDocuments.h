#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"
#include "vat/journals/JournalRequest.h"
#include "vat/journals/QueryPieces.h"

namespace vat {

// The purchase documents of one journal dated within [de, panaLa], both days included, read in
// the run's lines (copiazaLiniiRulare, from `de` or earlier), one row
// each: DataInr, Doc, Nume, CodFiscal, Tert (the partner's code), IDF (ID_Formula, -1 when
// empty), NDI (the document's note), TotalDoc (minus the credits on payable accounts outside
// settlement entries, and in a note without partner those of a bank or cash account without
// partner; 0 when none), TVA and TVANeEx (minus the debits of the VAT lines, on the deductible or
// the non-exigible account, of the standard and of the other rates, less the credits of the
// deductible account, its non-deductible part, 0 when none), BITVA and BITVANeex (the debits of
// the base lines tied to them, those tied to VAT debited at both split: the base the standard
// VAT gives at its rates to BITVA, the rest of the lines to BITVANeex; and for the VAT lines tied
// to none, typed line by line, the bases bazeLibere gives; Null when none), CSTVA (the part
// neither base nor VAT covers, with the sign of TotalDoc; Null without a total), TVANed (the
// non-deductible part, within CSTVA, 0 when none), Importat (not 0 for an import: deductible VAT
// paid at customs, tvaPlatitaLaVama; its total takes the bases its VAT's rate gives) and
// TaxareInversa (1 for a reverse charge, whose note self-assesses its VAT: notaTaxareInversa).
// Customs duties (446) settle but in a note whose VAT they pay, the client's line but in a sale
// and a purchase of one partner in one note. With VAT on collection every rate is standard.
InterogareSql documenteCumparare(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                                 const QDate& panaLa);

// The amount columns of documenteCumparare's rows, each the sum of its document's lines.
QStringList sumeDocumentCumparare();

// Turns the purchases reversed by exchanging debit and credit, among the run's lines, into
// negative purchases: an entry (NDI and ID_Formula) that debits a payable, the cash account or a
// bank or cash account, credits none of them, and credits the deductible VAT account (the
// non-exigible one on a line flagged TVAINC) of a rate gets each line's DEBIT and CREDIT
// exchanged and negated, and STORNO 1; documenteCumparare reads its base lines' credits negated.
void intoarceStornariCumparari(platform::db::Connection& db, const CerereJurnal& c);

}  // namespace vat
