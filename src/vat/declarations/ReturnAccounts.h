#pragma once

#include <QString>
#include <map>
#include <vector>

#include "platform/db/Connection.h"

// Which accounts a detail row's operand of the VAT return reads, and at which rate.
namespace vat::declarations {

// `cont` is `operand` or one of its analytics: its code begins with the operand's.
bool subCont(const QString& cont, const QString& operand);

// `cont` is read by `operand`, one of `operanzi` (the accounts the detail rows name over the same
// period on the same side): it is under `operand` and under none longer that is under `operand`,
// so that each account is read once, by the operand closest to it.
bool citesteCont(const QString& cont, const QString& operand, const std::vector<QString>& operanzi);

// The VAT rates of vu_COTE by account, the lowest COD's where rates share an account; an empty
// rate is 0.
class CoteTva {
public:
    explicit CoteTva(platform::db::Connection& db);

    // The rate of `cont` read by `operand`: that of the longest account of vu_COTE above it (itself
    // included) and under the operand; 0 without one.
    double procent(const QString& cont, const QString& operand) const;
    const std::map<QString, double>& conturi() const { return cote_; }

private:
    std::map<QString, double> cote_;
};

}  // namespace vat::declarations
