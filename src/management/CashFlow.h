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

struct CashFlowBalances {
    double opening = 0;  // the lines before the first day and the reopening's lines of that day
    double closing = 0;  // the lines up to the last day, that day included
};

// The balances of CASHFLOW_SOLDA, its result closed again (one left open by a failed run first):
// the opening one of a period starting on `start`, the closing one of a period ending on `end`.
double cashFlowOpening(data::DataEnv& env, const QDate& start);
double cashFlowClosing(data::DataEnv& env, const QDate& end);

// Whether a run shows its page: when the period has movements, or when it is a period (the start
// not after the end) whose balances are not both 0 in bani; else the message of no lines.
bool cashFlowHasPage(const QDate& start, const QDate& end, const CashFlowBalances& balances,
                     int rows);

}  // namespace management
