#include "settlement/SituationQuery.h"

#include "data/OpenLines.h"
#include "data/PartnerDocuments.h"

namespace settlement {

namespace {

using platform::Variant;
using platform::db::Params;

const QString kLike = QStringLiteral(" LIKE ? ESCAPE '\\'");

// The auxiliary code as the number it must equal; Null (matching nothing) for a text that is
// no number.
Variant auxiliaryNumber(const QString& typed) {
    double number = 0;
    return platform::parseRomanianNumber(typed, &number) ? Variant(number) : Variant::null();
}

// "(<alias>CONT LIKE ? OR ...)" over the roots.
QString rootsCondition(const QString& a, const QStringList& roots, Params& params) {
    return data::subConturiSql({roots.begin(), roots.end()}, params, a + QStringLiteral("CONT"));
}

// The line filters of the currency (a Null code being lei), branch, cost centre and journal,
// each " AND ...", on the lines of the alias `a`.
QString lineFilters(const QString& a, const SituationQueryRequest& r, Params& params) {
    QString text;
    const auto add = [&](const QString& column, const QString& value) {
        text += QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
        params.push_back(value);
    };
    const auto column = [&a](const char* name) {
        return a + QLatin1Char('.') + QLatin1String(name);
    };
    if (!r.currency.isEmpty()) add(data::monedaLinie(a), r.currency);
    if (r.branch) add(column("CodSucursala"), *r.branch);
    if (r.costCentre) add(column("CODBUG"), *r.costCentre);
    if (r.journal) add(column("JURNAL"), *r.journal);
    return text;
}

// The date window on column `d`, both days included whatever the time of day.
QString window(const QString& d, const SituationQueryRequest& r, Params& params) {
    params.push_back(r.start);
    params.push_back(r.end);
    return d + QStringLiteral(" >= ? AND ") + d + QStringLiteral(" < date(?, '+1 day')");
}

// The balance of partner B's lines in the window, at two decimals; Null without lines.
QString partnerBalance(const SituationQueryRequest& r, const QString& date, const QString& debit,
                       const QString& credit, Params& params) {
    QString sql = QStringLiteral(
                      "SELECT round(sum(ifnull(s.%1, 0) - ifnull(s.%2, 0)), 2) FROM Vu_LINII s "
                      "WHERE s.TERT = B.COD AND ")
                      .arg(debit, credit) +
                  window(QStringLiteral("s.") + date, r, params);
    if (!r.allPartners) {
        sql += QStringLiteral(" AND ") + rootsCondition(QStringLiteral("s."), r.roots, params);
        sql += lineFilters(QStringLiteral("s"), r, params);
    }
    return sql;
}

}  // namespace

bool situationInCurrency(const SituationQueryRequest& request) {
    return !request.currency.isEmpty() &&
           request.currency.compare(QLatin1String("LEI"), Qt::CaseInsensitive) != 0;
}

platform::db::ShapeStatement getSQLScadentar(const SituationQueryRequest& r) {
    const bool currency = situationInCurrency(r);
    const QString debit = currency ? QStringLiteral("DEVDEBIT") : QStringLiteral("DEBIT");
    const QString credit = currency ? QStringLiteral("DEVCREDIT") : QStringLiteral("CREDIT");
    const QString date = r.byIssueDate ? QStringLiteral("DATAINR") : QStringLiteral("DATASCAD");

    platform::db::ShapeStatement statement;
    Params& params = statement.params;
    QString& sql = statement.sql;
    // Partners in name order outside, each one's lines through its index inside: the lines
    // come partner by partner, sorted one partner at a time, the first at once. With openOnly,
    // each partner's open groups are judged once, as the partner is read (a table function's
    // argument is evaluated once for each row of the tables before it), and each of its lines
    // is looked up among the open ones. Between the partner, read by its unique name, and the table
    // function, the partner's first index entry (P): without a loop of several rows there, the
    // planner would sort every line before giving the first.
    sql =
        QStringLiteral(
            "SELECT A.CONT, A.CodSucursala, A.DOC, A.DOCEXPLICATIE AS DOCEXPLICATIE, A.DATAINR, "
            "A.DATASCAD, A.EXPL, A.%1, A.%2 AS %3, A.%1 - A.%2 AS SOLD, A.LITM, B.NUME FROM "
            "Vu_TER B CROSS JOIN ")
            .arg(debit, credit, currency ? QStringLiteral("DevCredit") : QStringLiteral("Credit"));
    if (r.openOnly)
        sql += QStringLiteral(
                   "Vu_LINII P INDEXED BY Tert ON P.TERT = B.COD AND P.rowid <= (SELECT "
                   "min(rowid) FROM Vu_LINII WHERE TERT = B.COD) CROSS JOIN "
                   "json_each(json_array((%1))) G CROSS JOIN ")
                   .arg(data::liniiDeschiseLa(QStringLiteral("B.COD"), r.end, params));
    sql += QStringLiteral(
        "Vu_LINII A WHERE A.TERT = B.COD AND B.NUME >= ? COLLATE RO_NOCASE AND B.NUME <= ? "
        "COLLATE RO_NOCASE");
    params.push_back(r.firstName);
    params.push_back(r.lastName);
    if (!r.auxiliaryCode.isEmpty()) {
        sql += QStringLiteral(" AND CAST(B.CodVechi AS REAL) = ?");
        params.push_back(auxiliaryNumber(r.auxiliaryCode));
    }
    if (!r.partnerCode.isEmpty()) {
        sql += QStringLiteral(" AND B.CodTert = ?");
        params.push_back(r.partnerCode);
    }
    if (r.openOnly) {
        QStringList marks;
        for (const QString& kind : r.kinds) {
            marks << QStringLiteral("?");
            params.push_back(kind);
        }
        // Each partner's balance is looked up as the partners are read.
        sql += QStringLiteral(" AND B.TIP IN (") + marks.join(QStringLiteral(", ")) +
               QStringLiteral(") AND (") + partnerBalance(r, date, debit, credit, params) +
               QStringLiteral(") <> 0");
    }
    sql += lineFilters(QStringLiteral("A"), r, params);
    const QString d = QStringLiteral("A.") + date;
    sql += QStringLiteral(" AND ((") + window(d, r, params) + QStringLiteral(") OR ") + d +
           QStringLiteral(" IS NULL)");
    if (r.allPartners) {
        // An account left empty in the company parameters excludes nothing.
        for (const QString& account : {r.exchangeExpense, r.exchangeRevenue}) {
            if (account.isEmpty()) continue;
            sql += QStringLiteral(" AND A.CONT NOT") + kLike;
            params.push_back(data::tiparPrefix(account));
        }
    } else {
        sql += QStringLiteral(" AND ") + rootsCondition(QStringLiteral("A."), r.roots, params);
    }
    if (r.openOnly)
        sql += QStringLiteral(" AND ") + data::conditieLinieDeschisaLa(QStringLiteral("A"), r.end,
                                                                       params,
                                                                       QStringLiteral("G.value"));
    sql += QStringLiteral(" ORDER BY B.NUME, ") + d + QStringLiteral(", A.NDI, A.NRLINIE");
    return statement;
}

platform::db::Compute situationGrouping(const SituationQueryRequest& request) {
    const bool currency = situationInCurrency(request);
    return {kSituationChapter,
            {QStringLiteral("NUME")},
            {{currency ? QStringLiteral("DEVDEBIT") : QStringLiteral("DEBIT"),
              QStringLiteral("TOTALDEBIT")},
             {currency ? QStringLiteral("DevCredit") : QStringLiteral("Credit"),
              QStringLiteral("TOTALCREDIT")},
             {QStringLiteral("SOLD"), QStringLiteral("TOTALSOLD")}},
            {}};
}

data::ShapedStart openSituation(const SituationQueryRequest& request) {
    return data::openShapedReader(getSQLScadentar(request), situationGrouping(request),
                                  kSituationFirstPartLines);
}

}  // namespace settlement
