#pragma once

#include <QDate>
#include <QString>

#include "platform/db/Connection.h"
#include "vat/journals/JournalRequest.h"
#include "vat/journals/QueryPieces.h"

namespace vat {

// The per-document query of the request's side for one journal and period, over the run's lines
// (copiazaLiniiRulare).
InterogareSql documenteJurnal(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                              const QDate& panaLa);

// Builds the request's journal into its side's work table (vu_jct_UE for purchases, vu_jvt_UE for
// sales): refuses an empty supplier, deductible or non-exigible VAT account (sales: client,
// collected VAT, with VAT on collection also non-exigible VAT), then in one write transaction
// replaces the user's rows with one row per document of the period with a total, of every journal
// selected (the chosen one, or every purchase (sales) and cash journal), in the columns its regime
// takes in the layout; a purchase under reverse charge in a journal of an ordinary regime in
// those of the reverse charge (asignareTaxareInversa), an import flagged (IMPORTAT 1). A run of
// every journal also lists the sales and purchases of one partner in one note typed in the other
// side's journals, in the columns of the side's ordinary regime (jurnaleRulare). With VAT
// on collection a partner's document posted in several notes is one row, which carries what was
// paid up to the period's end, the fiscal year's open documents before the period are added, and
// every row's paid and pending parts are split into base and VAT. The run records the user's
// period and layout for its side (inregistreazaRulareJurnal). A failure leaves the user's
// previous rows and record.
RezultatJurnal construiesteJurnal(platform::db::Connection& db, const CerereJurnal& c);

}  // namespace vat
