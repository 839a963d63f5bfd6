#include "settlement/Penalties.h"

#include "data/OpenLines.h"
#include "data/PartnerDocuments.h"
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
    QString sql;
    // The lines of the documents up to D, open at D, each with what it owes, when (a debt dated
    // after its due day is due on its own day) and what it pays.
    const QString linie = clientCondition(QStringLiteral("l"), request, params);
    params.push_back(Variant(request.date));
    const QString deschisa =
        data::conditieLinieDeschisaLa(QStringLiteral("l"), request.date, params);
    sql += QStringLiteral(
               "WITH Linii AS (SELECT TERT, CONT, %1 AS REF, Ref AS Doc, Zi, max(julianday(date("
               "DATASCAD)), Zi) AS Scad, max(DEBIT, 0) AS Datorie, CREDIT - min(DEBIT, 0) AS "
               "Plata FROM (SELECT l.TERT, l.CONT, julianday(date(l.DATAINR)) AS Zi, l.DATASCAD, "
               "l.DEBIT, l.CREDIT, CASE WHEN ref_key(l.MARCA) <> '' THEN trim(l.MARCA) ELSE "
               "trim(l.DOC) END AS Ref FROM Vu_LINII l WHERE ")
               .arg(data::cheieReferintaSql(QStringLiteral("Ref"))) +
           linie + QStringLiteral("l.TERT IS NOT NULL AND l.DATAINR < date(?, '+1 day') AND ") +
           deschisa + QStringLiteral(") WHERE Ref <> ''), ");
    // A document's debt by due day, with the debt up to it in the order its payments pay it:
    // the earliest due day first, undated debt last.
    sql += QStringLiteral(
        "Datorii AS (SELECT TERT, CONT, REF, min(Doc) AS Doc, Scad, sum(Datorie) AS Suma FROM "
        "Linii WHERE Datorie > 0 GROUP BY TERT, CONT, REF, Scad), "
        "Rate AS (SELECT TERT, CONT, REF, Doc, Scad, Suma, sum(Suma) OVER (PARTITION BY TERT, "
        "CONT, REF ORDER BY Scad IS NULL, Scad ROWS UNBOUNDED PRECEDING) AS Cumulat FROM "
        "Datorii), ");
    // What a document has paid at the end of each day of its lines, from that day to the next
    // (to D after the last); nothing before its first.
    params.push_back(Variant(request.date));
    sql += QStringLiteral(
        "Zile AS (SELECT TERT, CONT, REF, Zi, total(Plata) AS Suma FROM Linii GROUP BY TERT, "
        "CONT, REF, Zi UNION ALL SELECT DISTINCT TERT, CONT, REF, 0, 0 FROM Linii), "
        "Trepte AS (SELECT TERT, CONT, REF, Zi AS De, lead(Zi, 1, julianday(?)) OVER z AS Pana, "
        "sum(Suma) OVER z AS Platit FROM Zile WINDOW z AS (PARTITION BY TERT, CONT, REF ORDER BY "
        "Zi)), ");
    // A debt is open on a day for what the payments up to that day leave of the debt up to it,
    // at most its own amount: its remainder at the end of D, and the sum of its open amounts over
    // the days from its due day to the day before D.
    params.push_back(Variant(request.date));
    sql += QStringLiteral(
        "Ramase AS (SELECT r.TERT, r.CONT, r.REF, r.Doc, r.Scad, max(0, min(r.Suma, r.Cumulat - "
        "(SELECT total(p.Plata) FROM Linii p WHERE p.TERT = r.TERT AND p.CONT = r.CONT AND "
        "p.REF = r.REF))) AS Sold, (SELECT total(max(0, min(t.Pana, julianday(?)) - max(t.De, "
        "r.Scad)) * max(0, min(r.Suma, r.Cumulat - t.Platit))) FROM Trepte t WHERE t.TERT = "
        "r.TERT AND t.CONT = r.CONT AND t.REF = r.REF) AS SumaZile FROM Rate r) ");
    params.push_back(Variant(request.date));
    params.push_back(Variant(request.companyRate));
    params.push_back(Variant(request.date));
    sql +=
        QStringLiteral(
            "SELECT t.NUME, s.TERT, s.Doc, date(s.Scad) AS DataScad, CAST(julianday(?) - s.Scad "
            "AS INTEGER) AS NrZilePenalizare, s.Sold, s.SumaZile * CASE WHEN t.PROCPEN <> 0 THEN "
            "t.PROCPEN ELSE ? END / 100 AS Penalizare FROM Ramase s JOIN Vu_TER t ON t.COD = "
            "s.TERT WHERE s.Scad < julianday(?) AND ") +
        platform::laBanSql(QStringLiteral("s.Sold")) +
        QStringLiteral(" > 0 ORDER BY t.NUME COLLATE RO_NOCASE, s.TERT, s.Scad, s.Doc, s.CONT");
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
