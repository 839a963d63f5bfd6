/*
 * Writes partners and their ledger lines straight into the database. Three accounts are looked up
 * once, then each partner gets a row and two notes of two lines: the sale debits the client and
 * credits revenue, the payment debits the bank and credits the client. Both notes carry the same
 * value and reference, so the client account nets to zero.
 */
#include "SettledPartners.h"

#include "platform/db/Connection.h"

namespace bench {

void writeSettledPartners(platform::db::Connection& connection, int firstCode, int count,
                          const QDate& day) {
    if (count == 0) return;
    // Takes the lowest account under the root among those already posted to, so the ledger must
    // hold lines on it before this runs.
    const auto account = [&](const char* root) {
        return connection
            .scalar(QStringLiteral("SELECT min(CONT) FROM Vu_LINII WHERE CONT LIKE ?"),
                    {QString::fromLatin1(root) + QLatin1Char('%')})
            .toText();
    };
    const QString client = account("4111"), revenue = account("707"), bank = account("5121");
    const QString insert = QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, MARCA, LITM, "
        "TERT, COD, DEVDEBIT, DEVCREDIT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'LEI', 0, 0)");
    for (int i = 0; i < count; ++i) {
        const int code = firstCode + i;
        connection.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (?, ?, 'C')"),
                           {code, QStringLiteral("Client achitat %1").arg(i + 1)});
        const QString reference = QStringLiteral("ACH%1").arg(i + 1);
        // The third partner, i = 2, gets reference ACH3 and a value of 1200.
        const double value = 1000 + 100 * i;
        const platform::Variant partner(code), none = platform::Variant::null();
        const auto note = [&](const QString& debit, const QString& credit,
                              const platform::Variant& debitPartner,
                              const platform::Variant& creditPartner) {
            // Read again for each note, after the lines of the one before are in, so the payment
            // gets the next number.
            const qint64 ndi =
                connection.scalar(QStringLiteral("SELECT coalesce(max(NDI), 0) + 1 FROM Vu_LINII"))
                    .toInt64();
            // Only a line that carries a partner is marked.
            const auto mark = [&](const platform::Variant& p) {
                return p.isNull() ? none : platform::Variant(QStringLiteral("A"));
            };
            connection.execute(insert, {ndi, 1, QStringLiteral("OD"), day, debit, value, 0,
                                        reference, mark(debitPartner), debitPartner});
            connection.execute(insert, {ndi, 2, QStringLiteral("OD"), day, credit, 0, value,
                                        reference, mark(creditPartner), creditPartner});
        };
        note(client, revenue, partner, none);
        note(bank, client, none, partner);
    }
}

}  // namespace bench
