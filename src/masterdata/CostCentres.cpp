/*
 * Keeps the cost centres and treasury codes, two lists held in the one table vu_cc and told apart
 * by TIP. A window turns its TIPCC value into a CodeList once, and that value then picks the
 * caption, the rows shown and the TIP of new codes. Deleting a code and changing it both ask useOf
 * where the code is used, and build their refusal from the place it names. Refusals are returned
 * as text, empty when the action may go ahead or is done.
 */
#include "masterdata/CostCentres.h"

#include "data/LoginState.h"
#include "data/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace masterdata {

using platform::Variant;
using platform::db::Connection;

namespace {

// Where a code is used, in the order tested: "Inregistrari" (journal lines), "Bugete", and, with
// `accounts`, "Planul de conturi"; "" when unused. A failed read raises.
QString useOf(Connection& db, const QString& code, bool accounts) {
    // The first use found ends the search, so a code with both journal lines and budget rows is
    // reported under "Inregistrari" alone.
    if (data::existsIn(db, code, QStringLiteral("CentreCostLinii")))
        return QStringLiteral("Inregistrari");
    if (data::existsIn(db, code, QStringLiteral("Bugete"))) return QStringLiteral("Bugete");
    // With `accounts` false this lookup is not run at all; deleteCode passes false and
    // codeChangeRefusal true.
    if (accounts && data::existsIn(db, code, QStringLiteral("CentreCostConturi")))
        return QStringLiteral("Planul de conturi");
    return QString();
}

}  // namespace

CodeList codeListOf(const QString& tipcc) {
    // The comparison is exact: "t" or "T " gives the cost centres.
    return tipcc == QLatin1String("T") ? CodeList::Treasury : CodeList::CostCentres;
}

QString codeListCaption(CodeList list) {
    return list == CodeList::Treasury ? QStringLiteral("Coduri de trezorerie")
                                      : QStringLiteral("Centre de Cost");
}

platform::db::Recordset openCodeList(CodeList list) {
    // A row whose TIP is another letter, such as "X", shows in neither list. The OR stands without
    // parentheses because it is the whole condition; joining another one with AND would need them.
    const QString where = list == CodeList::Treasury
                              ? QStringLiteral("TIP = 'T'")
                              : QStringLiteral("TIP IS NULL OR trim(TIP) = ''");
    Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    return db.query(
        QStringLiteral("SELECT COD, TITLU, UTILIZABIL, TIP, TITLUENG FROM vu_cc WHERE ") + where +
        QStringLiteral(" ORDER BY COD"));
}

QString newCodeRefusal(const QString& code, const QString& title) {
    if (code.trimmed().isEmpty()) return QStringLiteral("Va rugam introduceti codul !");
    if (title.trimmed().isEmpty()) return QStringLiteral("Va rugam introduceti denumirea !");
    return QString();
}

QString addCode(CodeList list, const QString& code, const QString& title, bool detail) {
    Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(db);
    // Looks up the trimmed code, the same form the insert stores.
    if (data::Exista(code.trimmed(), QStringLiteral("CodCentruCost")))
        return QStringLiteral("Acest cod exista deja ! Adaugarea nu se poate efectua !");
    // The single blank stored as TIP for a cost centre meets the trim(TIP) = '' condition of
    // openCodeList, which is what makes the new row appear in that list.
    db.execute(
        QStringLiteral("INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES (?, ?, ?, ?)"),
        {code.trimmed(), title.trimmed(), detail ? QStringLiteral("D") : QStringLiteral("N"),
         list == CodeList::Treasury ? QStringLiteral("T") : QStringLiteral(" ")});
    transaction.commit();
    return QString();
}

QString detailCellRefusal(const Variant& value) {
    // Letter case and blanks count: "d", "D " and Null are all refused.
    if (value.isText() &&
        (value.toText() == QLatin1String("D") || value.toText() == QLatin1String("N")))
        return QString();
    return QStringLiteral("Va rugam completati D (de la DA) sau N (de la NU) !");
}

QString kindCellRefusal(const Variant& value) {
    // Blanks of any length pass, but "T" must stand alone: " T" is neither exactly "T" nor empty
    // once trimmed, so it is refused.
    if (value.isNull() || value.isEmpty() ||
        (value.isText() &&
         (value.toText() == QLatin1String("T") || value.toText().trimmed().isEmpty())))
        return QString();
    return QStringLiteral("Va rugam introduceti spatiu sau T !");
}

QString deleteCodeQuestion(const QString& code) {
    return QStringLiteral("Sunteti sigur ca doriti sa stergeti centrul de cost cu codul : ") +
           code + QStringLiteral(" ?");
}

QString deleteCode(const QString& code) {
    Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    platform::db::Transaction transaction(db);
    // Use by accounts of the chart does not stop a deletion, though it does stop a change of code.
    const QString use = useOf(db, code, false);
    if (!use.isEmpty())
        return QStringLiteral("Centrul de cost nu poate fi sters deoarece este utilizat in ") +
               use + QStringLiteral(" !");
    db.execute(QStringLiteral("DELETE FROM vu_cc WHERE COD = ?"), {code});
    transaction.commit();
    return QString();
}

QString codeChangeRefusal(const QString& oldCode) {
    // Without an old code there is no use to look up, so no connection is opened.
    if (oldCode.isEmpty()) return QString();
    Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    // This just reads, and the caller makes the change itself; the answer holds for the moment of
    // the test.
    const QString use = useOf(db, oldCode, true);
    if (use.isEmpty()) return QString();
    return QStringLiteral(
               "Codul centrului de cost nu se poate modifica deoarece este utilizat in ") +
           use + QStringLiteral(" !");
}

}  // namespace masterdata
