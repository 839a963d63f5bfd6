#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Connection.h"
#include "vat/declarations/ReturnRequest.h"

// The VAT accounts the return's layout leaves out.
namespace vat::declarations {

// What the return of the request's current period leaves out, or counts among its adjustments
// (rows 11 and 27) because no rule places it.
struct Neincadrate {
    // The accounts of vu_COTE other than the collected, deductible and non-exigible VAT accounts
    // with turnover that no detail row reads.
    QStringList necitite;
    // The collected and deductible VAT accounts with VAT of a sale or a purchase that no detail
    // row reads at a rate: it goes to the adjustments.
    QStringList laRegularizari;
    // The documents ("DOC din dd.MM.yyyy") whose note no rule places, by date.
    QStringList documente;
    // The notes that move VAT payable or receivable whose VAT lines that go into them cannot be
    // told from the month's VAT (a closing typed with other VAT lines): taken whole as closing.
    QStringList inchideri{};
};

Neincadrate neincadrate(platform::db::Connection& db, const CerereDecont& c);

// The documents of one journal whose VAT no VAT journal lists.
struct DocumenteFaraJurnal {
    QString jurnal;
    QStringList documente;  // each "DOC din dd.MM.yyyy", by date
};

// The documents of the request's current period with a line on the collected or the deductible
// VAT account (CerereDecont's) in a journal that is not one of purchases, of sales or of cash
// (TIP "C", "V", "R"; a code Vu_JUR lacks too), whose note also moves an account outside the VAT
// accounts (442) other than the non-deductible VAT's 635: the return counts their VAT, no VAT
// journal lists them (a sale and a purchase of one partner in one note typed in any of those
// journals the runs of every journal of both sides list). The VAT closing, adjustments among VAT
// accounts and the opening note of the period's first day are no such documents.
std::vector<DocumenteFaraJurnal> documenteFaraJurnalTva(platform::db::Connection& db,
                                                        const CerereDecont& c);

// The one warning naming what no rule places and the documents no VAT journal lists, shown
// before the printout; empty when there is none.
QString avertismentNecitite(const Neincadrate& neincadrate,
                            const std::vector<DocumenteFaraJurnal>& documente = {});

}  // namespace vat::declarations
