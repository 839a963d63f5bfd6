/*
 * Refuses accounts that the chart lacks, either for one value handed in or for the stored lines of
 * a whole note. Both paths take their wording from refuz, where an empty code selects the message
 * for a missing account.
 */
#include "journal/NoteAccounts.h"

#include <stdexcept>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace journal {

namespace {

QString refuz(int linie, const QString& cont) {
    const QString nr = QString::number(linie);
    if (cont.isEmpty()) return QStringLiteral("Linia ") + nr + QStringLiteral(" nu are cont !");
    return QStringLiteral("Contul ") + cont + QStringLiteral(" de pe linia ") + nr +
           QStringLiteral(" nu exista in planul de conturi !");
}

}  // namespace

QString refuzContLinie(platform::db::Connection& db, int linie, const platform::Variant& cont) {
    const QString cod = cont.textOrEmpty();
    if (!cod.isEmpty() &&
        !db.query(QStringLiteral("SELECT 1 FROM vu_PC WHERE CONT = ?"), {cod}).eof())
        return {};
    return refuz(linie, cod);
}

void VerificaConturileNotei(platform::db::Connection& db, long ndi) {
    if (db.transactionDepth() == 0)
        throw std::logic_error("VerificaConturileNotei runs inside the posting's transaction");
    const platform::db::Recordset refuzata = db.query(
        QStringLiteral("SELECT l.NRLINIE, l.CONT FROM Vu_LINII l WHERE l.NDI = ? AND NOT EXISTS "
                       "(SELECT 1 FROM vu_PC p WHERE p.CONT = l.CONT) ORDER BY l.NRLINIE LIMIT 1"),
        {ndi});
    if (!refuzata.eof())
        throw platform::Error(platform::kErrProgramMessage,
                              refuz(refuzata.value(0).toInt(), refuzata.value(1).textOrEmpty()));
}

}  // namespace journal
