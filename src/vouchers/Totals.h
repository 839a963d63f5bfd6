#pragma once

#include <QString>
#include <vector>

#include "platform/Variant.h"

// The voucher's sums and balancing amounts (Total) and the amount "Soldare" puts on a line.
// Called by frmDiverse.
namespace vouchers {

struct TotaluriDiverse {
    double totalDebit = 0;   // sum of PLATA, each to the ban as posted, Null as 0
    double totalCredit = 0;  // sum of INCASARE, each to the ban as posted, Null as 0
    QString soldDebitor;     // "Sold D": the credit surplus, or 0, with two decimals
    QString soldCreditor;    // "Sold C": the debit surplus, or 0, with two decimals
};

// The two amounts of a line as the grid shows them.
struct SumeLinie {
    platform::Variant plata;
    platform::Variant incasare;
};

// Sums the lines. A difference that rounds to 0 at three decimals counts as balanced and shows 0
// in both boxes.
TotaluriDiverse Total(const std::vector<SumeLinie>& linii);

// The two-decimal Romanian text of a sum, as the column footers show it.
QString textSuma(double suma);

// What "Soldare" puts on the current line: the refusal text, or the column and the amount.
struct Soldare {
    QString refuz;        // "Va rugam introduceti un cont pentru soldare !" or empty
    bool credit = false;  // INCASARE, else PLATA
    double suma = 0;
};

// From the line's amounts (Null as 0; a text that is not a number raises Type mismatch) and
// the two balancing texts as shown: "Sold C" on the credit when it reads as a number above 0,
// else "Sold D" on the debit (0 for a balanced voucher).
Soldare soldare(const platform::Variant& plata, const platform::Variant& incasare,
                const TotaluriDiverse& totaluri);

}  // namespace vouchers
