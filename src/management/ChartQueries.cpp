#include "management/ChartQueries.h"

#include "data/OpenLines.h"
#include "data/PeriodSplit.h"
#include "platform/db/Recordset.h"

namespace management {

namespace {

using platform::db::Params;

// The lines of the period: a DATAINR with a time of day belongs to its day.
const QString kPeriod = QStringLiteral("DATAINR >= ? AND DATAINR < ?");
const QString kUnder = QStringLiteral("CONT LIKE ? ESCAPE '\\'");
// "yyyy-MM" of the line.
const QString kMonth = QStringLiteral("substr(DATAINR, 1, 7)");

Params periodParams(const ChartRequest& request) {
    return {data::isoDay(request.start), data::isoDay(request.end.addDays(1))};
}

QString under(const QString& code) { return data::tiparPrefix(code); }

// The code begins with the root's first two characters; nothing begins with an empty root.
bool onRoot(const QString& code, const QString& root) {
    return !root.isEmpty() && code.startsWith(root.left(2));
}

// An empty amount counts nothing.
double amount(const platform::Variant& value) { return value.isNull() ? 0 : value.toDouble(); }

// One category per row from the first column (a "yyyy-MM" month when `months`), one value
// per series from the next columns.
ChartDescription read(platform::db::Connection& db, const QString& sql, const Params& params,
                      const QStringList& names, bool months) {
    ChartDescription chart;
    for (const QString& name : names) chart.series.push_back({name, {}});
    auto rows = platform::db::Recordset::open(db, sql, params);
    for (; !rows.eof(); rows.moveNext()) {
        const QString category = rows.value(0).textOrEmpty();
        chart.categories << (months ? monthLabel(category.left(4).toInt(), category.mid(5).toInt())
                                    : category);
        for (int s = 0; s < names.size(); ++s)
            chart.series[static_cast<std::size_t>(s)].values << amount(rows.value(s + 1));
    }
    return chart;
}

ChartDescription evolution(platform::db::Connection& db, const ChartRequest& request,
                           const ChartAccounts& accounts) {
    QString name = QStringLiteral("Sold"), amount = QStringLiteral("SUM(DEBIT - CREDIT)");
    if (onRoot(request.account, accounts.suppliers)) {
        name = QStringLiteral("RulajCreditor");
        amount = QStringLiteral("ABS(SUM(CREDIT))");
    } else if (onRoot(request.account, accounts.clients)) {
        name = QStringLiteral("RulajDebitor");
        amount = QStringLiteral("ABS(SUM(DEBIT))");
    }
    Params params = periodParams(request);
    params.push_back(under(request.account));
    ChartDescription chart =
        read(db,
             QStringLiteral("SELECT ") + kMonth + QStringLiteral(", ") + amount +
                 QStringLiteral(" FROM Vu_LINII WHERE ") + kPeriod + QStringLiteral(" AND ") +
                 kUnder + QStringLiteral(" GROUP BY 1 ORDER BY 1"),
             params, {name}, true);
    chart.title = chartKindNames()[0] + QLatin1Char(' ') + request.accountText;
    chart.legend = false;
    return chart;
}

ChartDescription classSpread(platform::db::Connection& db, const ChartRequest& request,
                             const ChartAccounts& accounts) {
    QString amount = QStringLiteral("SUM(DEBIT - CREDIT)");
    if (request.account.startsWith(QString::number(accounts.revenueClass)))
        amount = QStringLiteral("ABS(SUM(CREDIT))");
    else if (request.account.startsWith(QString::number(accounts.expenseClass)))
        amount = QStringLiteral("SUM(DEBIT)");
    Params params = periodParams(request);
    params.push_back(under(request.account));
    ChartDescription chart =
        read(db,
             QStringLiteral("SELECT CONT, ") + amount + QStringLiteral(" FROM Vu_LINII WHERE ") +
                 kPeriod + QStringLiteral(" AND ") + kUnder +
                 QStringLiteral(" GROUP BY CONT ORDER BY CONT"),
             params, {QStringLiteral("Cont")}, false);
    chart.title = chartKindNames()[1] + QLatin1Char(' ') + request.accountText;
    return chart;
}

ChartDescription expensesRevenues(platform::db::Connection& db, const ChartRequest& request,
                                  const ChartAccounts& accounts) {
    const QString expenses = under(QString::number(accounts.expenseClass));
    const QString revenues = under(QString::number(accounts.revenueClass));
    const Params period = periodParams(request);
    const Params params = {expenses, revenues, period[0], period[1], expenses, revenues};
    ChartDescription chart = read(
        db,
        QStringLiteral("SELECT ") + kMonth +
            QStringLiteral(", ABS(SUM(CASE WHEN CONT LIKE ? ESCAPE '\\' THEN DEBIT ELSE 0 END)), "
                           "ABS(SUM(CASE WHEN CONT LIKE ? ESCAPE '\\' THEN CREDIT ELSE 0 END)) "
                           "FROM Vu_LINII WHERE ") +
            kPeriod + QStringLiteral(" AND (") + kUnder + QStringLiteral(" OR ") + kUnder +
            QStringLiteral(") GROUP BY 1 ORDER BY 1"),
        params, {QStringLiteral("Cheltuieli"), QStringLiteral("Venituri")}, true);
    chart.title = chartKindNames()[2];
    chart.legend = true;
    return chart;
}

ChartDescription partnerSpread(platform::db::Connection& db, const ChartRequest& request,
                               const QString& root, const QString& side) {
    Params params = periodParams(request);
    params.insert(params.end(), {request.minimum, under(root.left(2))});
    ChartDescription chart =
        read(db,
             QStringLiteral("SELECT t.NUME, SUM(l.") + side +
                 QStringLiteral(") FROM Vu_TER t INNER JOIN Vu_LINII l ON t.COD = l.TERT "
                                "WHERE l.") +
                 kPeriod + QStringLiteral(" AND l.") + side + QStringLiteral(" > ? AND l.") +
                 kUnder + QStringLiteral(" GROUP BY l.CONT, t.NUME ORDER BY l.CONT, t.NUME"),
             params, {QStringLiteral("NUME")}, false);
    chart.title = chartKindNames()[static_cast<int>(request.kind)];
    return chart;
}

}  // namespace

ChartDescription chartData(platform::db::Connection& db, const ChartRequest& request,
                           const ChartAccounts& accounts) {
    switch (request.kind) {
        case ChartKind::EvolutieCont:
            return evolution(db, request, accounts);
        case ChartKind::RepartitieClasa:
            return classSpread(db, request, accounts);
        case ChartKind::CheltuieliVenituri:
            return expensesRevenues(db, request, accounts);
        case ChartKind::RepartitieClienti:
            return partnerSpread(db, request, accounts.clients, QStringLiteral("DEBIT"));
        case ChartKind::RepartitieFurnizori:
            break;
    }
    return partnerSpread(db, request, accounts.suppliers, QStringLiteral("CREDIT"));
}

}  // namespace management
