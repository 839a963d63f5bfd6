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
    const QString days =
        QStringLiteral("CAST(julianday(?) - julianday(date(d.DATASCAD)) AS INTEGER)");
    const QString remainder = QStringLiteral("(d.DEBIT - ifnull(p.Creditul, 0))");
    QString sql = QStringLiteral("SELECT t.NUME, d.TERT, d.DOC AS Doc, d.DATASCAD AS DataScad, ") +
                  days + QStringLiteral(" AS NrZilePenalizare, ") + remainder +
                  QStringLiteral(" AS Sold, ") + days +
                  QStringLiteral(" * CASE WHEN t.PROCPEN <> 0 THEN t.PROCPEN ELSE ? END * ") +
                  remainder + QStringLiteral(" / 100 AS Penalizare FROM Vu_LINII d ");
    params.push_back(Variant(request.date));
    params.push_back(Variant(request.date));
    params.push_back(Variant(request.companyRate));
    sql += QStringLiteral(
               "LEFT JOIN (SELECT c.TERT, c.MARCA, sum(c.CREDIT) AS Creditul "
               "FROM Vu_LINII c WHERE ") +
           clientCondition(QStringLiteral("c"), request, params) +
           QStringLiteral("c.TERT IS NOT NULL AND ") +
           data::conditieLinieDeschisa(QStringLiteral("c")) +
           QStringLiteral(
               " GROUP BY c.TERT, c.MARCA HAVING sum(c.CREDIT) <> 0) p "
               "ON p.TERT = d.TERT AND p.MARCA = d.DOC "
               "JOIN Vu_TER t ON t.COD = d.TERT WHERE ") +
           clientCondition(QStringLiteral("d"), request, params) +
           QStringLiteral("d.TERT IS NOT NULL AND ") +
           data::conditieLinieDeschisa(QStringLiteral("d")) +
           QStringLiteral(" AND d.CREDIT = 0 AND ") + remainder +
           QStringLiteral(
               " > 0 AND d.DATASCAD IS NOT NULL AND date(d.DATASCAD) < ? "
               "ORDER BY t.NUME COLLATE RO_NOCASE, d.TERT, date(d.DATASCAD), d.NDI, "
               "d.NRLINIE");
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
