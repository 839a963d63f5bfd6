/*
 * Values foreign-currency settlements: a day's rate comes from vu_VAL2, the rate a document was
 * booked at from its line in Vu_LINII, and the gap between the two, times the amount settled, is
 * the exchange difference. CalculDiferenteCurs runs GetCursDocument for the rows that hold a
 * reference and an amount, so its cost grows by one query for each such row. Both lookups answer 0
 * for a rate not found, which a caller has to tell apart from a real rate.
 */
#include "data/ExchangeRates.h"

#include "data/OpenLines.h"

namespace data {

using platform::Variant;

double GetCursValutar(const QString& currency, const QDate& date) {
    // When the day holds several rates for the currency, the lowest rowid decides, so repeated
    // calls agree.
    RecordsetPtr rate = DeschideRecordset(
        QStringLiteral(
            "SELECT CURS FROM vu_VAL2 WHERE COD = ? AND DATA = ? ORDER BY rowid LIMIT 1"),
        {currency, date});
    const double result = rate->eof() ? 0.0 : rate->value(0).toDouble();
    InchideRecordset(rate);
    return result;
}

double GetCursDocument(Connection& connection, const QString& currency, const Variant& partner,
                       const Variant& reference) {
    if (partner.isNull() || reference.isNull()) return 0.0;
    // The document's own line in the first note that booked it: the note's other lines may be
    // in lei or in another currency.
    const Variant rate = connection.scalar(
        QStringLiteral("SELECT CURS FROM Vu_LINII WHERE TERT = ? AND %1 AND COD = ? "
                       "ORDER BY NDI, NRLINIE, rowid LIMIT 1")
            .arg(referintaEgala()),
        {partner, reference, currency});
    return Nz(rate, 0).toDouble();
}

double CalculDiferenteCurs(Connection& connection, RecordsetPtr& rows, const QString& currency,
                           double newRate) {
    double paid = 0.0;
    double received = 0.0;
    if (rows && rows->recordCount() > 0) {
        for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
            const Variant reference = rows->value(QStringLiteral("MARCA"));
            if (reference.isNull() || reference.toText().isEmpty()) continue;
            const double payment = Nz(rows->value(QStringLiteral("PLATA")), 0).toDouble();
            const double receipt = Nz(rows->value(QStringLiteral("INCASARE")), 0).toDouble();
            double paidAmount = 0.0;
            double receivedAmount = 0.0;
            // PLATA goes first: a row with 100 paid and 50 received counts as 100 paid only.
            if (payment > 0)
                paidAmount = payment;
            else if (receipt > 0)
                receivedAmount = receipt;
            else
                continue;
            double booked = GetCursDocument(connection, currency,
                                            rows->value(QStringLiteral("TERT")), reference);
            // Left at 0, the booked rate would turn the document's whole value into a difference.
            if (booked == 0.0) booked = newRate;
            // 100 paid at 5.0 and booked at 4.9 adds 10 to the result; 100 received at the same
            // rates takes 10 off.
            paid += (newRate - booked) * paidAmount;
            received += (newRate - booked) * receivedAmount;
        }
    }
    InchideRecordset(rows);
    return paid - received;
}

}  // namespace data
