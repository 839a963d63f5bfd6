#include "data/PartnerDocuments.h"

#include "data/ParametriSocietate.h"

namespace data {

bool ExistaDocumentTert(const QString& partner, const QString& reference) {
    const long long partnerCode = platform::Variant(partner).toInt64();
    RecordsetPtr lines = DeschideRecordset(
        QStringLiteral("SELECT NDI FROM Vu_LINII WHERE TERT = ? AND MARCA = ? LIMIT 1"),
        {partnerCode, reference});
    const bool found = lines->recordCount() != 0;
    InchideRecordset(lines);
    return found;
}

RecordsetPtr GetLiniiDocumentTert(int side, const QString& reference, long partner) {
    const QString sql =
        side == -1
            ? QStringLiteral("SELECT * FROM Vu_LINII WHERE TERT = ? AND MARCA = ? AND DEBIT <> 0")
            : QStringLiteral("SELECT * FROM Vu_LINII WHERE TERT = ? AND MARCA = ? AND CREDIT <> 0");
    return getDisconectedRecordset(sql, false, {partner, reference});
}

void MarcheazaLiniiDocument(Connection& connection, const QString& reference, long partner,
                            const QString& account, bool clear) {
    connection.execute(
        QStringLiteral("UPDATE Vu_LINII SET LITM = ? WHERE MARCA = ? AND TERT = ? AND CONT = ?"),
        {clear ? platform::Variant::null() : platform::Variant("A"), reference, partner, account});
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
