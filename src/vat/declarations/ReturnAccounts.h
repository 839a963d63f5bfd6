#pragma once

#include <QString>
#include <map>
#include <optional>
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

// The VAT rates of vu_COTE by account, each account's in COD order; an empty rate is 0.
class CoteTva {
public:
    explicit CoteTva(platform::db::Connection& db);

    // The rate of a line of `cont` read by `operand`, its COTATVA `cotaLinie`: of the rates of
    // the longest account of vu_COTE above it (itself included) and under the operand, the one
    // equal to the line's COTATVA, else the one within half a point of `cotaNota` (the rate its
    // note's base gives), else the one of the lowest COD; 0 without such an account.
    double procent(const QString& cont, const QString& operand,
                   const std::optional<double>& cotaLinie = std::nullopt,
                   const std::optional<double>& cotaNota = std::nullopt) const;
    // The accounts that carry more than one rate: their lines count each at its own.
    std::vector<QString> conturiCuMaiMulteCote() const;
    const std::map<QString, std::vector<double>>& conturi() const { return cote_; }

private:
    std::map<QString, std::vector<double>> cote_;
};

}  // namespace vat::declarations
