#pragma once

#include <QDate>
#include <QString>

#include "data/DataEnv.h"

// The cash flow of a period: the bank and cash accounts' balance before its first day and at its
// end, and their movements by treasury code, from the report commands of the Data Environment.
namespace management {

inline const QString kCashFlowBalance = QStringLiteral("CASHFLOW_SOLDA");
inline const QString kCashFlowLines = QStringLiteral("CASHFLOW_LEI");

// "De la: <start>   la: <end>", each date as dd.MM.yyyy.
QString cashFlowPeriod(const QDate& start, const QDate& end);
// "Nu exista inregistrari in perioada <start> - <end>".
QString cashFlowNoLines(const QDate& start, const QDate& end);
// The mask of the report's amounts, and an amount under it.
inline const QString kCashFlowAmountMask = QStringLiteral("###,##0.00");
QString cashFlowAmount(double value);

// The balance of the accounts over the lines dated before `day` (one row, TS); the result is
// closed again (one left open by a failed run first).
double cashFlowBalanceBefore(data::DataEnv& env, const QDate& day);

struct CashFlowBalances {
    double opening = 0;  // the lines before the first day
    double closing = 0;  // the lines up to the last day, that day included
};

}  // namespace management
