/*
 * Supplies the texts, balances and page decision of the cash flow report. Both balances come from
 * the same command, which sums the lines before a given day; the closing one is asked for the day
 * after the period.
 */
#include "management/CashFlow.h"

#include "platform/Format.h"
#include "platform/Rounding.h"

namespace management {

QString cashFlowPeriod(const QDate& start, const QDate& end) {
    return QStringLiteral("De la: ") + platform::formatDate(start) + QStringLiteral("   la: ") +
           platform::formatDate(end);
}

QString cashFlowNoLines(const QDate& start, const QDate& end) {
    return QStringLiteral("Nu exista inregistrari in perioada ") + platform::formatDate(start) +
           QStringLiteral(" - ") + platform::formatDate(end);
}

QString cashFlowAmount(double value) {
    static const platform::Formatter format(kCashFlowAmountMask);
    return format(platform::Variant(value));
}

namespace {

// The balance over the lines before `day`, with the reopening's lines of `day` where asked.
double balanceBefore(data::DataEnv& env, const QDate& day, bool withReopening) {
    // A run that failed before its close leaves the result open, so it is closed before the
    // command runs again.
    if (env.rs(kCashFlowBalance).isOpen()) env.rs(kCashFlowBalance).close();
    env.run(kCashFlowBalance, {day, withReopening ? 1 : 0});
    platform::db::Recordset& sum = env.rs(kCashFlowBalance);
    const double balance = sum.value(QStringLiteral("TS")).toDouble();
    sum.close();
    return balance;
}

}  // namespace

double cashFlowOpening(data::DataEnv& env, const QDate& start) {
    return balanceBefore(env, start, true);
}

double cashFlowClosing(data::DataEnv& env, const QDate& end) {
    // For an end of 31 March the day passed is 1 April, which takes in the lines of the 31st;
    // reopening lines of 1 April are kept out by the false.
    return balanceBefore(env, end.addDays(1), false);
}

bool cashFlowHasPage(const QDate& start, const QDate& end, const CashFlowBalances& balances,
                     int rows) {
    if (rows > 0) return true;
    // One balance that is not zero is enough for a page without movements.
    return start <= end &&
           !(platform::zeroLaBan(balances.opening) && platform::zeroLaBan(balances.closing));
}

}  // namespace management
