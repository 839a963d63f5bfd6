#pragma once

#include <QString>
#include <vector>

#include "data/CurrencyItems.h"
#include "platform/Variant.h"
#include "vouchers/StagedNote.h"

// The lines of a currency revaluation note, from the balances the revaluation reads. Each
// balance gives a pair: its own line and a counter line on an exchange-difference account. The
// difference is D = B x new rate - L, B the balance in the currency to the ban (as a payment
// settles it and the reopening carries it) and L its book value: D above 0 debits the balance's
// account and credits the revenue account, D below 0 credits it and debits the expense account; a
// balance whose D is 0 at the ban stages no pair. D is rounded to the ban.
//
// The book value is the lei of all the balance's lines in the currency or in lei (earlier
// revaluations, differences typed by hand, what a reopening carried), so that no difference is
// booked twice; a partner item's currency balance is what it owes once its lines in lei have
// settled their part (data/CurrencyItems.h). Two cases keep to less:
// - a balance kept in lei (data::tinutInLei) is not revalued;
// - where that book value is not B at a rate the currency has had, L is the lei of the
//   currency's part (data::valoareContabila): a partner's lei debts and his currency balance
//   under one reference.
namespace closing {

// The new rate and where the differences go.
struct RevaluationRate {
    QString cod;             // currency code
    double curs = 0;         // lei per unit on the chosen day
    QString contCheltuieli;  // ContCDifConv
    QString contVenituri;    // ContVDifConv
    // The lowest and highest rate of the currency up to the note's day (SoldPeMarca reads them),
    // the new one among them; 0: the new rate.
    double cursMinim = 0;
    double cursMaxim = 0;
};

// The sums of a balance's lines in the currency and in lei.
struct RevaluedSums {
    double soldValuta = 0;     // DEVDEBIT - DEVCREDIT: of the currency's lines, or as owed
    double soldLei = 0;        // DEBIT - CREDIT of all the lines
    double soldLeiValuta = 0;  // DEBIT - CREDIT of the lines whose lei are the currency's
    double rulajValuta = 0;    // DEBIT + CREDIT of the currency's lines
    double rulajLei = 0;       // DEBIT + CREDIT of the lines in lei

    RevaluedSums& operator+=(const RevaluedSums& other);
};

// An open partner item (partner, account, reference): the sums over all its lines.
struct PartnerItem {
    platform::Variant tert;
    QString numeTert;
    QString cont;
    QString marca;
    RevaluedSums sume;
    bool gramada = false;  // the partner's currency on the account was carried without references
};

// The lines of one treasury account (class 5) with one partner: their sums.
struct TreasuryBalance {
    QString cont;
    platform::Variant tert;      // Null without partner
    platform::Variant numeTert;  // Null without a known partner
    RevaluedSums sume;
    // Lines in lei whose explanation names no currency they revalue (not "<code> REEVALUARE").
    bool leiFaraValuta = false;
};

// How the revaluation at `rate` reads a balance (data::valoareContabila against the lowest and
// highest rate the currency has had, the new one among them).
data::ValoareContabila readBalance(const RevaluedSums& s, const RevaluationRate& rate);

// Whether a partner item's lei are what no rate of its currency gives (data::articolNecitit
// against the same rates): it is named, not revalued.
bool unreadBalance(const RevaluedSums& s, const RevaluationRate& rate);

// EXPL of a balance's line: the code, " REEVALUARE " and the rate as a Romanian number with
// the decimals it has ("EUR REEVALUARE 4,9875").
QString revaluationExplanation(const QString& cod, double curs);

// Appends the pair of each item to `nota`, numbering the lines on from its size; the item's line
// carries its partner, partner name and reference.
void appendPartnerItems(std::vector<vouchers::StagedLine>& nota,
                        const std::vector<PartnerItem>& items, const RevaluationRate& rate);

// Appends the pair of each account to `nota`, numbering on: the consecutive rows of one account
// (letter case ignored) are summed, and kept in lei or not as a whole, and its line carries the
// partner of its first row unless that is Null or 0.
void appendTreasuryAccounts(std::vector<vouchers::StagedLine>& nota,
                            const std::vector<TreasuryBalance>& rows, const RevaluationRate& rate);

}  // namespace closing
