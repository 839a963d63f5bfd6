#include "management/CashFlow.h"

#include "platform/Format.h"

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

double cashFlowBalanceBefore(data::DataEnv& env, const QDate& day) {
    if (env.rs(kCashFlowBalance).isOpen()) env.rs(kCashFlowBalance).close();
    env.run(kCashFlowBalance, {day, day, day});
    platform::db::Recordset& sum = env.rs(kCashFlowBalance);
    const double balance = sum.value(QStringLiteral("TS")).toDouble();
    sum.close();
    return balance;
}

}  // namespace management
