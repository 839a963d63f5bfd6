/*
 * Moves journal lines between accounts with a single UPDATE and words the result. The length test
 * comes first because it needs no database; the test against the chart of accounts shares the
 * transaction with the update, so the account cannot disappear in between.
 */
#include "masterdata/Reassociation.h"

#include "data/LoginState.h"
#include "masterdata/AccountText.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace masterdata {

Reassociation reassociate(const QString& oldCode, const QString& newCode) {
    // Only the length is measured on the trimmed code. The lookup and the update use it as typed,
    // so " 401" passes here but must then match a CONT with that same blank.
    if (newCode.trimmed().size() < kMinAccountLength)
        return {QStringLiteral(" Simbolul de cont trebuie sa fie de cel putin 3 caractere")};
    platform::db::Connection company(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(company);
    if (company.scalar(QStringLiteral("SELECT CONT FROM vu_PC WHERE CONT = ?"), {newCode}).isNull())
        return {QStringLiteral(" Acest cont nu exista in Planul de conturi")};
    company.execute(QStringLiteral("UPDATE Vu_LINII SET CONT = ? WHERE CONT = ?"),
                    {newCode, oldCode});
    // Read straight after the UPDATE it counts. An old code without lines gives 0 and no refusal.
    const long long lines = company.rowsAffected();
    transaction.commit();
    return {QString(), lines};
}

QString reassociationMessage(long long lines) {
    return QStringLiteral("Au fost actualizate ") + QString::number(lines) +
           QStringLiteral(" conturi in tabele Inregistrari");
}

}  // namespace masterdata
