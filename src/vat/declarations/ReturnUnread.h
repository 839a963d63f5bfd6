#pragma once

#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"
#include "vat/declarations/ReturnRequest.h"

// The VAT accounts the return's layout leaves out.
namespace vat::declarations {

// The accounts of vu_COTE with turnover over the request's current period that no detail row
// reads over it (a row with a cell that applies, under one of its operands), by account. The
// non-exigible VAT account `neexigibila` and its analytics are left out: their VAT falls due
// through the deductible and the collected accounts, which the rows read.
QStringList conturiNecitite(platform::db::Connection& db, const CerereDecont& c,
                            const QString& neexigibila);

// The warning naming them, shown before the printout.
QString avertismentNecitite(const QStringList& conturi);

}  // namespace vat::declarations
