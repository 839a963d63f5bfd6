#pragma once

#include <QList>
#include <QString>

// The columns of the budget execution grid, by position.
namespace management {

struct BudgetColumn {
    QString field;
    QString caption;
};

// Positions 0..32: GRUPA, SGRUPA, SGRUPA1, CODBUG, TITLU, PLANIFICAT, REALIZAT, B1, R1, ...,
// B12, R12, TITLUENG, UTILIZABIL; months captioned "Buget IAN", "Realizat IAN", ...
const QList<BudgetColumn>& budgetColumns();

// The amount columns: the two totals, then budget and realised of each month.
inline constexpr int kFirstAmountColumn = 5, kLastAmountColumn = 30;
inline constexpr int kAmountCount = kLastAmountColumn - kFirstAmountColumn + 1;

// The columns of a month (1..12).
inline constexpr int budgetColumn(int month) { return 2 * month + 5; }
inline constexpr int realisedColumn(int month) { return 2 * month + 6; }

}  // namespace management
