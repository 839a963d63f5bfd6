#pragma once

#include <QHash>
#include <vector>

#include "statements/Engine.h"
#include "statements/EngineReads.h"

namespace statements {

// What rounding left in one column of a statutory form for want of the row that takes it.
struct RoundingGap {
    int code = 0;          // the form: 20 the profit and loss account, 10 the balance sheet
    bool opening = false;  // the column: the opening values, else the end ones
    Cents difference = 0;  // what the rounded rows lack of the exact sum rounded (an excess < 0)
    int taker = 0;         // the number of the row that takes it
    const char* takerName = "";
};

// The balance sheet and the profit and loss account filed as a pair: rows in whole lei (each
// rounded on its own, wholeLei) whose totals still agree with the books. What rounding the rows
// one by one leaves goes to the row the form keeps for other items, in each column: on the profit
// and loss account (form 20) the net result, row 69 (70 its opposite), becomes its exact value
// rounded, the value of the profit account in the balance sheet, through "Alte venituri din
// exploatare" (13) or "Alte cheltuieli" (37); on the balance sheet (form 10) the assets (25, 41,
// 42) less the debts, provisions, deferred income and capital (53, 64, 68, 79, 103) become their
// exact difference rounded, 0 for balanced books, through "Alte creante" (34) or "Alte datorii"
// (52). `exact` holds the rows' values before rounding, `shown` the rounded detail rows that the
// totals sum, changed in place; a form without those totals is left as it is. Returns, column by
// column, the difference left where the form lacks the row that takes it: without its number, or
// not a detail row of those totals.
std::vector<RoundingGap> settleRounding(const FormDefinition& form, int code,
                                        const QHash<std::int64_t, RowValues>& exact,
                                        QHash<std::int64_t, RowValues>& shown);

}  // namespace statements
