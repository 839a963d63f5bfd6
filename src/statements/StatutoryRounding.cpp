#include "statements/StatutoryRounding.h"

#include <vector>

#include "statements/Evaluation.h"

namespace statements {

namespace {

// The totals whose signed sum must come out as the exact sum rounded, and the detail rows that
// take the difference, by their printed numbers.
struct Settlement {
    int code;
    std::vector<int> added;
    std::vector<int> subtracted;
    int raising;   // takes a shortfall
    int lowering;  // takes an excess
};

const Settlement kSettlements[] = {
    {kProfitAndLoss, {69}, {}, 13, 37},
    {kBalanceSheet, {25, 41, 42}, {53, 64, 68, 79, 103}, 34, 52},
};

const FormRow* numbered(const FormDefinition& form, int number) {
    for (const FormRow& row : form.rows)
        if (!row.nrow.isNull() && row.nrow.toInt64() == number) return &row;
    return nullptr;
}

bool isTotal(const FormRow& row) {
    return row.trow.textOrEmpty().trimmed().compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
}

// How many times, with its sign, each row enters the checked sum through the totals' links;
// empty when the form lacks one of the totals.
QHash<std::int64_t, Cents> weights(const FormDefinition& form, const Settlement& settlement) {
    QHash<std::int64_t, Cents> weight;
    for (const auto& [totals, sign] :
         {std::pair{&settlement.added, 1}, std::pair{&settlement.subtracted, -1}})
        for (const int number : *totals) {
            const FormRow* total = numbered(form, number);
            if (!total) return {};
            for (const RowLink& link : form.rowLinks)
                if (link.parent == total->id) weight[link.child] += link.plus ? sign : -sign;
        }
    return weight;
}

// One column: the checked sum of the shown rows made the exact sum rounded, through the first
// taker that can close the difference by growing in whole lei.
void settleColumn(const FormDefinition& form, const Settlement& settlement,
                  const QHash<std::int64_t, Cents>& weight, Value RowValues::*column,
                  const QHash<std::int64_t, RowValues>& exact,
                  QHash<std::int64_t, RowValues>& shown) {
    Cents exactSum = 0;
    Cents shownSum = 0;
    bool any = false;
    for (const FormRow& row : form.rows) {
        const Cents w = weight.value(row.id);
        const auto found = exact.constFind(row.id);
        if (w == 0 || found == exact.constEnd() || !(found.value().*column)) continue;
        any = true;
        const Cents value = *(found.value().*column);
        exactSum += w * (row.positiveOnly && value < 0 ? 0 : value);
        shownSum += w * (shown.value(row.id).*column).value_or(0);
    }
    if (!any) return;
    const Cents difference = *wholeLei(exactSum, false) - shownSum;
    if (difference == 0) return;
    for (const int number : {settlement.raising, settlement.lowering}) {
        const FormRow* taker = numbered(form, number);
        const Cents w = taker && !isTotal(*taker) ? weight.value(taker->id) : 0;
        if (w == 0 || difference % (100 * w) != 0 || difference / w <= 0) continue;
        Value& value = shown[taker->id].*column;
        value = value.value_or(0) + difference / w;
        return;
    }
}

}  // namespace

void settleRounding(const FormDefinition& form, int code,
                    const QHash<std::int64_t, RowValues>& exact,
                    QHash<std::int64_t, RowValues>& shown) {
    for (const Settlement& settlement : kSettlements) {
        if (settlement.code != code) continue;
        const QHash<std::int64_t, Cents> weight = weights(form, settlement);
        if (weight.isEmpty()) return;
        for (Value RowValues::*column : {&RowValues::opening, &RowValues::end})
            settleColumn(form, settlement, weight, column, exact, shown);
    }
}

}  // namespace statements
