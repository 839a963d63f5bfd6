#pragma once

#include <QString>
#include <QStringList>
#include <vector>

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

// The documents of one journal whose VAT no VAT journal lists.
struct DocumenteFaraJurnal {
    QString jurnal;
    QStringList documente;  // each "DOC din dd.MM.yyyy", by date
};

// The documents of the request's current period with a line on the collected or the deductible
// VAT account (CerereDecont's) in a journal that is not one of purchases, of sales or of cash
// (TIP "C", "V", "R"; a code Vu_JUR lacks too), whose note also moves an account outside the VAT
// accounts (442) other than the non-deductible VAT's 635: the return counts their VAT, no VAT
// journal lists them. The VAT closing and adjustments among VAT accounts are no such documents.
std::vector<DocumenteFaraJurnal> documenteFaraJurnalTva(platform::db::Connection& db,
                                                        const CerereDecont& c);

// The one warning naming the unread accounts and the documents no VAT journal lists, shown
// before the printout; empty when there is neither.
QString avertismentNecitite(const QStringList& conturi,
                            const std::vector<DocumenteFaraJurnal>& documente = {});

}  // namespace vat::declarations
