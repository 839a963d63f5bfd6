#include "data/JournalBalance.h"

#include "data/DatabaseAccess.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"

namespace data {

double pSoldJurnal(const QString& journal, const QDate& date, const QString& currency) {
    try {
        const RecordsetPtr journalRow = getDisconectedRecordset(
            QStringLiteral("SELECT CONT FROM Vu_JUR WHERE COD = ?"), false, {journal});
        if (!journalRow || journalRow->eof()) return 0.0;
        const platform::Variant account = journalRow->value(0);
        if (account.isNull() || account.toText().isEmpty()) return 0.0;

        // Before the next day: a line stamped with a time of that day still counts.
        platform::db::Params params{account, date.addDays(1)};
        const QString sql =
            currency.isEmpty()
                ? QStringLiteral(
                      "SELECT Sum(DEBIT - CREDIT) FROM Vu_LINII WHERE CONT = ? AND DATAINR < ?")
                : QStringLiteral(
                      "SELECT Sum(DEVDEBIT - DEVCREDIT) FROM Vu_LINII WHERE CONT = ? AND "
                      "DATAINR < ? AND COD = ?");
        if (!currency.isEmpty()) params.push_back(currency);
        const RecordsetPtr balance = getDisconectedRecordset(sql, false, params);
        if (!balance) return 0.0;
        return Nz(balance->value(0), 0).toDouble();
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::standardErrorReport(e, QStringLiteral("pSoldJurnal"),
                                          platform::ObjectKind::Module, QStringLiteral("Module1")));
        return 0.0;
    }
}

}  // namespace data
