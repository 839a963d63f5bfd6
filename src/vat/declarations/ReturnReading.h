#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/db/Connection.h"
#include "vat/declarations/ReturnAccounts.h"
#include "vat/declarations/ReturnLayout.h"
#include "vat/declarations/ReturnRequest.h"
#include "vat/declarations/ReturnTurnover.h"

// What the VAT return's detail rows read of the accounts, and the rows that take what the notes
// place elsewhere, so that the collected and the deducted VAT declared are the two accounts'
// movement outside the VAT closing.
namespace vat::declarations {

struct Sume {
    double val = 0;
    double tva = 0;
};

// The rows of form 300 that take what the layout's rows of each rate do not: the intra-Community
// acquisitions of goods and the other reverse charges, on either side; the adjustments of
// collected VAT, with their base; the imports, with their VAT paid at customs; the adjustments of
// deducted VAT. A line no rule places, or one of an account no row reads at its rate, is an
// adjustment too, and the return's warning names it.
inline constexpr int kRandIntracomunitarColectata = 3;
inline constexpr int kRandInversaColectata = 4;
inline constexpr int kRandRegularizariColectata = 11;
inline constexpr int kRandIntracomunitarDedusa = 13;
inline constexpr int kRandInversaDedusa = 14;
inline constexpr int kRandImporturi = 21;
inline constexpr int kRandRegularizariDedusa = 27;

// Each table read once, and only when a row needs it.
class CitireDecont {
public:
    CitireDecont(platform::db::Connection& db, const MachetaDecont& macheta, const CerereDecont& c);

    // A detail row from its operands up to the first empty one, "-" subtracting: every account
    // it reads, at the account's rate when the VAT applies (the VAT booked and the base from it),
    // otherwise as an account without a rate (its turnover, or over the previous period its
    // balance, as the amount).
    Sume detaliu(const std::vector<OperandDecont>& ops, bool valAplica, bool tvaAplica);

    // Once every detail row is read: by row, what the current period's collected and deductible
    // VAT accounts hold that no row of a rate read, among the rows `randuri` (a row's base only
    // where `valAplica` says its amount applies).
    std::map<int, Sume> mutate(const std::set<int>& randuri, const std::set<int>& valAplica);

    // The collected and deductible VAT accounts with VAT of a sale or a purchase in the current
    // period that no detail row reads at a rate.
    QStringList conturiLaRegularizari();
    // The documents of the current period with VAT that no rule places.
    QStringList documenteNeincadrate();
    // The closings of the current period whose VAT lines cannot be told from the month's.
    QStringList inchideriNedeosebite();

private:
    const std::vector<RulajCont>& rulaje(bool curenta);
    const CoteTva& cote() {
        if (!cote_) cote_.emplace(db_);
        return *cote_;
    }
    bool peTva(const RulajCont& r) const;
    bool colectata(const RulajCont& r) const;
    // "DOC din dd.MM.yyyy" of the documents `lista` names over the current period's accounts.
    QStringList documente(std::vector<std::pair<QDate, QString>> RulajCont::*lista);

    platform::db::Connection& db_;
    const MachetaDecont& macheta_;
    const CerereDecont& c_;
    const PerioadeDecont p_;
    const bool cuCote_;  // a row reads rates: the accounts of several rates split by them
    std::optional<CoteTva> cote_;
    std::optional<std::vector<RulajCont>> curenta_, precedenta_;
    std::set<std::size_t> citite_;  // the current period's VAT accounts a row read at a rate
};

}  // namespace vat::declarations
