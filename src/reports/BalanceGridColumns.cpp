/*
 * Builds the column list of a balance grid from left to right: two columns that identify the row,
 * then the amounts in debit and credit pairs. The field names match the result columns of
 * balanceRows(), so a renamed field must change in both places.
 */
#include "reports/BalanceGridColumns.h"

namespace reports {

namespace {

// In twips, 1440 to the inch, so an amount column is about 3.5 cm wide.
constexpr int kAmountWidth = 2000;

BalanceGridColumn amount(const char* field, const char* caption) {
    BalanceGridColumn amount;
    amount.column.field = QLatin1String(field);
    amount.column.caption = QLatin1String(caption);
    amount.column.mask = QStringLiteral("Standard");
    amount.column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    amount.widthTwips = kAmountWidth;
    return amount;
}

}  // namespace

std::vector<BalanceGridColumn> balanceGridColumns(int kind, bool openingBalances, int layout) {
    std::vector<BalanceGridColumn> columns;
    if (kind == kAccountBalance) {
        columns.push_back({{QStringLiteral("CONT"), QStringLiteral("Nr. Cont")}, 1000});
        columns.push_back({{QStringLiteral("Titlu"), QStringLiteral("Titlu Cont")}, 2000});
    } else {
        columns.push_back({{QStringLiteral("Nume"), QStringLiteral("Tert")}, 3000});
        columns.push_back({{QStringLiteral("CodTert"), QStringLiteral("COD")}, 2000});
    }
    // Layout 1 skips these four columns and ends with 6 in all; any other value gives 10.
    if (layout != 1) {
        if (openingBalances) {
            columns.push_back(amount("SinD", "Sold Initial Debitor"));
            columns.push_back(amount("SinC", "Sold Initial Creditor"));
        } else {
            // The fields are the same as for opening balances; only the captions differ, as the
            // query decides what the sums hold.
            columns.push_back(amount("SinD", "Rulaj Preced. Debitor"));
            columns.push_back(amount("SinC", "Rulaj Preced. Creditor"));
        }
        columns.push_back(amount("RcD", "Rulaj Curent Debitor"));
        columns.push_back(amount("RcC", "Rulaj Curent Creditor"));
    }
    columns.push_back(amount("TD", "Total Sume Debitoare"));
    columns.push_back(amount("TC", "Total Sume Creditoare"));
    columns.push_back(amount("SD", "Sold Debitor"));
    columns.push_back(amount("SC", "Sold Creditor"));
    return columns;
}

}  // namespace reports
