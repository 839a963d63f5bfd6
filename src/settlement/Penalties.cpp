#include "settlement/Penalties.h"

#include "data/OpenLines.h"
#include "platform/MessageCodes.h"
#include "platform/Rounding.h"

namespace settlement {

namespace {

using platform::Variant;
using platform::db::Params;

// The client condition of the lines of alias `a`, with its value appended to `params`.
QString clientCondition(const QString& a, const PenaltyRequest& request, Params& params) {
    if (!request.client) return QString();
    params.push_back(Variant(*request.client));
    return QStringLiteral("%1.TERT = ? AND ").arg(a);
}

}  // namespace

std::variant<PenaltyRequest, PenaltyRefusal> penaltyRequest(const QDate& date, bool oneClient,
                                                            const QVariant& client,
                                                            double companyRate) {
    PenaltyRequest request{date, std::nullopt, companyRate};
    if (!oneClient) return request;
    bool whole = false;
    const qint64 code = client.toString().trimmed().toLongLong(&whole);
    if (!client.isValid() || !whole)
        return PenaltyRefusal{QStringLiteral("Va rog selectati clientul!"),
                              platform::kMsgInformation};
    request.client = code;
    return request;
}

platform::db::ShapeStatement penaltyStatement(const PenaltyRequest& request) {
    Params params;
    const QString referinta = data::referintaGrup(QStringLiteral("c"));
    // The debt of each partner, document and due date; the payments of the document's reference.
    QString sql =
        QStringLiteral(
            "WITH Datorii AS (SELECT d.TERT, d.DOC, date(d.DATASCAD) AS Scadenta, "
            "sum(d.DEBIT) AS Debit FROM Vu_LINII d WHERE ") +
        clientCondition(QStringLiteral("d"), request, params) +
        QStringLiteral("d.TERT IS NOT NULL AND ") +
        data::conditieLinieDeschisa(QStringLiteral("d")) +
        QStringLiteral(
            " AND d.CREDIT = 0 GROUP BY d.TERT, d.DOC, date(d.DATASCAD)), "
            "Plati AS (SELECT c.TERT, %1 AS Ref, sum(c.CREDIT) AS Creditul "
            "FROM Vu_LINII c WHERE ")
            .arg(referinta) +
        clientCondition(QStringLiteral("c"), request, params) +
        QStringLiteral("c.TERT IS NOT NULL AND ") +
        data::conditieLinieDeschisa(QStringLiteral("c")) +
        QStringLiteral(" GROUP BY c.TERT, %1 HAVING sum(c.CREDIT) <> 0), ").arg(referinta);
    // The payments go to the earliest due date first, undated debt last: a due date's remainder
    // is what the debt up to it leaves unpaid, at most its own debt.
    sql += QStringLiteral(
               "Ramase AS (SELECT r.TERT, r.DOC, r.Scadenta, CASE WHEN r.Neplatit < r.Debit "
               "THEN r.Neplatit ELSE r.Debit END AS Sold FROM (SELECT b.TERT, b.DOC, b.Scadenta, "
               "b.Debit, sum(b.Debit) OVER (PARTITION BY b.TERT, b.DOC ORDER BY CASE WHEN "
               "b.Scadenta IS NULL THEN 1 ELSE 0 END, b.Scadenta ROWS UNBOUNDED PRECEDING) - "
               "COALESCE(p.Creditul, 0) AS Neplatit FROM Datorii b LEFT JOIN Plati p "
               "ON p.TERT = b.TERT AND p.Ref = %1) r) ")
               .arg(data::cheieReferintaSql(QStringLiteral("b.DOC")));
    const QString days = QStringLiteral("CAST(julianday(?) - julianday(s.Scadenta) AS INTEGER)");
    sql += QStringLiteral("SELECT t.NUME, s.TERT, s.DOC AS Doc, s.Scadenta AS DataScad, ") + days +
           QStringLiteral(" AS NrZilePenalizare, s.Sold, ") + days +
           QStringLiteral(
               " * CASE WHEN t.PROCPEN <> 0 THEN t.PROCPEN ELSE ? END * s.Sold / 100 AS "
               "Penalizare FROM Ramase s JOIN Vu_TER t ON t.COD = s.TERT WHERE s.Sold > 0 AND "
               "s.Scadenta IS NOT NULL AND s.Scadenta < ? "
               "ORDER BY t.NUME COLLATE RO_NOCASE, s.TERT, s.Scadenta, s.DOC");
    params.push_back(Variant(request.date));
    params.push_back(Variant(request.date));
    params.push_back(Variant(request.companyRate));
    params.push_back(Variant(request.date));
    return {sql, params};
}

platform::db::Compute penaltyGrouping() {
    return {kPenaltyLines,
            {QStringLiteral("NUME"), QStringLiteral("TERT")},
            {{QStringLiteral("Sold"), QStringLiteral("Sold")},
             {QStringLiteral("Penalizare"), QStringLiteral("Penalizare")}},
            QString()};
}

data::ShapedRecordsetPtr penaltyRows(const PenaltyRequest& request) {
    return data::getDisconectedRecordset(penaltyStatement(request), penaltyGrouping());
}

PenaltyTotals penaltyTotals(const platform::db::ShapedRecordset& partners) {
    PenaltyTotals totals;
    const int sold = partners.fieldIndex(QStringLiteral("Sold"));
    const int penalty = partners.fieldIndex(QStringLiteral("Penalizare"));
    for (std::int64_t row = 0; row < partners.recordCount(); ++row) {
        const Variant& s = partners.valueAt(row, sold);
        const Variant& p = partners.valueAt(row, penalty);
        if (!s.isNull()) totals.sold += platform::roundHalfEven(s.toDouble(), 2);
        if (!p.isNull()) totals.penalizare += platform::roundHalfEven(p.toDouble(), 2);
    }
    return totals;
}

}  // namespace settlement
