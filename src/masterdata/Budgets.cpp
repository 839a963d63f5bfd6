/*
 * Reads and deletes the vu_CC_VAL rows of one code, each call on a connection it opens for itself
 * from the login's connection string.
 */
#include "masterdata/Budgets.h"

#include "data/LoginState.h"
#include "platform/db/Connection.h"

namespace masterdata {

using platform::db::Connection;

const QString kDeleteBudgetsQuestion =
    QStringLiteral("Sunteti sigur ca doriti sa stergeti bugetele ? ");

platform::db::Recordset openBudgets(const QString& code) {
    Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    return db.query(QStringLiteral("SELECT * FROM vu_CC_VAL WHERE COD = ?"), {code});
}

void deleteBudgets(const QString& code) {
    Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    // The code is bound as a parameter, so a quote in it can't alter the statement; a code without
    // rows deletes nothing.
    db.execute(QStringLiteral("DELETE FROM vu_CC_VAL WHERE COD = ?"), {code});
}

}  // namespace masterdata
