#pragma once

#include <QString>
#include <vector>

#include "Ledger.h"
#include "Random.h"

namespace platform::db {
class Connection;
}

namespace bench {

// The company's financial year becomes the year of the period's last day; its key accounts
// name the partner, cash and bank roots of the chart.
void writeCompany(platform::db::Connection& connection, const Period& period);
// EUR and USD with a rate for every working day of the period, kept in period.rates.
void writeCurrencies(platform::db::Connection& connection, Random& random, Period& period);
void writeJournals(platform::db::Connection& connection);
// The rates of kVatRates on their VAT accounts, beside the template's.
void writeVatRates(platform::db::Connection& connection);
// Cost centres and treasury codes; returns the cost centres offered on entry.
std::vector<QString> writeCostCentres(platform::db::Connection& connection);

// The journal a note is posted in and its own account.
const char* journalCode(NoteKind kind, Currency currency);
const char* journalAccount(NoteKind kind, Currency currency);

// The group of the cost centres that sales are booked on.
inline constexpr const char* kSalesCentres = "VNZ";

// Treasury codes of receipts and payments.
inline constexpr const char* kReceiptsCode = "T01";
inline constexpr const char* kPaymentsCode = "T02";
// A treasury code that vu_cc lacks.
inline constexpr const char* kUnknownTreasuryCode = "T99";

}  // namespace bench
