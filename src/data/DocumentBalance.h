#pragma once

#include <QString>

// The balance boxes of a bank document or a voucher being typed.
namespace data {

struct SolduriDocument {
    QString debitor;   // "Sold D": receipts (credits) above payments (debits), else 0
    QString creditor;  // "Sold C": payments above receipts, else 0
};

// The boxes from the two sums, with two decimals and digit grouping; the difference is rounded
// to three decimals first, so one that rounds to 0 shows 0 in both.
SolduriDocument solduriDocument(double plati, double incasari);

}  // namespace data
