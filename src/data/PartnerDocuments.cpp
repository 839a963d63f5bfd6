#include "data/PartnerDocuments.h"

#include "data/OpenLines.h"
#include "data/ParametriSocietate.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"

namespace data {

namespace {

// The lines of a settlement group: the partner's, of the reference without its leading blanks,
// on the account and its analytics; values partner, reference, account pattern.
QString grupDocument() {
    return QStringLiteral("TERT = ? AND %1 = ltrim(?) AND CONT LIKE ? ESCAPE '\\'")
        .arg(referintaLinie());
}

}  // namespace

bool ExistaDocumentTert(const QString& partner, const QString& reference) {
    const long long partnerCode = platform::Variant(partner).toInt64();
    RecordsetPtr lines = DeschideRecordset(
        QStringLiteral("SELECT NDI FROM Vu_LINII WHERE TERT = ? AND %1 = ltrim(?) LIMIT 1")
            .arg(referintaLinie()),
        {partnerCode, reference});
    const bool found = lines->recordCount() != 0;
    InchideRecordset(lines);
    return found;
}

RecordsetPtr GetLiniiDocumentTert(int side, const QString& reference, long partner) {
    const QString sql =
        QStringLiteral("SELECT * FROM Vu_LINII WHERE TERT = ? AND %1 = ltrim(?) AND %2 <> 0")
            .arg(referintaLinie(), side == -1 ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT"));
    return getDisconectedRecordset(sql, false, {partner, reference});
}

double SoldGrupDocument(Connection& connection, const QString& reference, long partner,
                        const QString& account) {
    if (account.isEmpty()) return 0.0;
    return connection
        .scalar(QStringLiteral("SELECT total(DEBIT) - total(CREDIT) FROM Vu_LINII WHERE ") +
                    grupDocument(),
                {static_cast<long long>(partner), reference, tiparPrefix(account)})
        .toDouble();
}

void MarcheazaLiniiDocument(Connection& connection, const QString& reference, long partner,
                            const QString& account, bool clear) {
    if (account.isEmpty()) return;
    connection.execute(QStringLiteral("UPDATE Vu_LINII SET LITM = ? WHERE ") + grupDocument(),
                       {clear ? platform::Variant::null() : platform::Variant("A"),
                        static_cast<long long>(partner), reference, tiparPrefix(account)});
}

void RedeschideGrupLinie(Connection& connection, const QString& reference, long partner,
                         const QString& account) {
    if (account.isEmpty()) return;
    connection.execute(QStringLiteral("UPDATE Vu_LINII SET LITM = NULL WHERE ") + grupDocument(),
                       {static_cast<long long>(partner), reference, tiparPrefix(account.left(3))});
}

void MarcheazaGrupuriSoldate(Connection& connection, long note) {
    for (platform::db::Recordset rs = connection.query(
             QStringLiteral("SELECT DISTINCT TERT, CONT, MARCA FROM Vu_LINII WHERE NDI = ? "
                            "AND TERT IS NOT NULL AND MARCA <> ''"),
             {static_cast<long long>(note)});
         !rs.eof(); rs.moveNext()) {
        const long partner = static_cast<long>(rs.value(0).toInt64());
        const QString account = rs.value(1).toText();
        const QString reference = rs.value(2).toText();
        const double balance = SoldGrupDocument(connection, reference, partner, account);
        if (platform::laBan(balance) == 0)
            MarcheazaLiniiDocument(connection, reference, partner, account, false);
    }
}

QString GetContTipTert(long kind) {
    switch (kind) {
        case 1:
            return ContFurnizori.left(3);
        case 2:
            return ContClienti.left(3);
        case 4:
            return ContDebitori;
        case 5:
            return ContCreditori;
        default:
            return QString();
    }
}

}  // namespace data
