#include "statements/StatutoryRounding.h"

#include <vector>

#include "statements/Evaluation.h"

namespace statements {

namespace {

// A detail row that takes the difference: its printed number and its name on the template's form.
struct Taker {
    int number;
    const char* name;
};

// The totals whose signed sum must come out as the exact sum rounded, and the detail rows that
// take the difference, by their printed numbers.
struct Settlement {
    int code;
    std::vector<int> added;
    std::vector<int> subtracted;
    Taker raising;   // takes a shortfall
    Taker lowering;  // takes an excess
};

const Settlement kSettlements[] = {
    {kProfitAndLoss, {69}, {}, {13, "Alte venituri din exploatare"}, {37, "Alte cheltuieli"}},
    {kBalanceSheet,
     {25, 41, 42},
     {53, 64, 68, 79, 103},
     {34, "Alte creante"},
     {52, "Alte datorii"}},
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
// taker that can close the difference by growing in whole lei; the difference left when none
// can.
std::optional<RoundingGap> settleColumn(const FormDefinition& form, const Settlement& settlement,
                                        const QHash<std::int64_t, Cents>& weight,
                                        Value RowValues::*column,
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
    if (!any) return std::nullopt;
    const Cents difference = *wholeLei(exactSum, false) - shownSum;
    if (difference == 0) return std::nullopt;
    for (const Taker& t : {settlement.raising, settlement.lowering}) {
        const FormRow* taker = numbered(form, t.number);
        const Cents w = taker && !isTotal(*taker) ? weight.value(taker->id) : 0;
        if (w == 0 || difference % (100 * w) != 0 || difference / w <= 0) continue;
        Value& value = shown[taker->id].*column;
        value = value.value_or(0) + difference / w;
        return std::nullopt;
    }
    const Taker& missing = difference > 0 ? settlement.raising : settlement.lowering;
    return RoundingGap{settlement.code, column == &RowValues::opening, difference, missing.number,
                       missing.name};
}

}  // namespace

std::vector<RoundingGap> settleRounding(const FormDefinition& form, int code,
                                        const QHash<std::int64_t, RowValues>& exact,
                                        QHash<std::int64_t, RowValues>& shown) {
    std::vector<RoundingGap> gaps;
    for (const Settlement& settlement : kSettlements) {
        if (settlement.code != code) continue;
        const QHash<std::int64_t, Cents> weight = weights(form, settlement);
        if (weight.isEmpty()) break;
        for (Value RowValues::*column : {&RowValues::opening, &RowValues::end})
            if (const auto gap = settleColumn(form, settlement, weight, column, exact, shown))
                gaps.push_back(*gap);
    }
    return gaps;
}

}  // namespace statements
