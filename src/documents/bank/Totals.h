#pragma once

#include <QString>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Recordset.h"

// The bank document's footer totals (pCalculTotaluri): the sums of the two amount columns and
// the document's balance on the bank account. Called by the bank register window.
namespace bank {

// The two amounts of a line as the grid holds them.
struct SumeLinie {
    platform::Variant plata;
    platform::Variant incasare;
};

struct TotaluriBanca {
    double totalPlata = 0;     // sum of PLATA; an empty amount counts 0
    double totalIncasare = 0;  // sum of INCASARE, the same way
    QString subsolPlata;       // the footers, two decimals with digit grouping
    QString subsolIncasare;
    QString soldDebitor;   // "Sold D": receipts above payments, else 0
    QString soldCreditor;  // "Sold C": payments above receipts, else 0
};

// Sums the lines; the balance is rounded to three decimals before it is shown with two. A
// text amount that is not a number raises Type mismatch.
TotaluriBanca pCalculTotaluri(const std::vector<SumeLinie>& linii);

// The amounts of the user's lines as a recordset of vu_Banca holds them.
std::vector<SumeLinie> sumeLinii(platform::db::Recordset linii);

}  // namespace bank
