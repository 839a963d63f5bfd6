#include "management/ChartQueries.h"

#include "data/OpenLines.h"
#include "data/PeriodSplit.h"

namespace management {

namespace {

using platform::db::Params;

// The lines of the period: a DATAINR with a time of day belongs to its day.
const QString kPeriod = QStringLiteral("DATAINR >= ? AND DATAINR < ?");
const QString kUnder = QStringLiteral("CONT LIKE ? ESCAPE '\\'");
// "yyyy-MM" of the line.
const QString kMonth = QStringLiteral("substr(DATAINR, 1, 7)");
// The month, the empty text for the lines of the year reopening's note (sorting first).
const QString kMonthOrCarried = QStringLiteral(
    "CASE WHEN DOC = 'REDESCHIDERE' COLLATE NOCASE THEN '' ELSE substr(DATAINR, 1, 7) END");
// The category of the balance carried forward.
const QString kCarried = QStringLiteral("Sold precedent");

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

ChartStatement evolution(const ChartRequest& request, const ChartAccounts& accounts) {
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
    return {QStringLiteral("SELECT ") + kMonthOrCarried + QStringLiteral(", ") + amount +
                QStringLiteral(" FROM Vu_LINII WHERE ") + kPeriod + QStringLiteral(" AND ") +
                kUnder + QStringLiteral(" GROUP BY 1 ORDER BY 1"),
            params,
            {name},
            true,
            chartKindNames()[0] + QLatin1Char(' ') + request.accountText,
            false};
}

ChartStatement classSpread(const ChartRequest& request, const ChartAccounts& accounts) {
    QString amount = QStringLiteral("SUM(DEBIT - CREDIT)");
    if (request.account.startsWith(QString::number(accounts.revenueClass)))
        amount = QStringLiteral("ABS(SUM(CREDIT))");
    else if (request.account.startsWith(QString::number(accounts.expenseClass)))
        amount = QStringLiteral("SUM(DEBIT)");
    Params params = periodParams(request);
    params.push_back(under(request.account));
    return {QStringLiteral("SELECT CONT, ") + amount + QStringLiteral(" FROM Vu_LINII WHERE ") +
                kPeriod + QStringLiteral(" AND ") + kUnder +
                QStringLiteral(" GROUP BY CONT ORDER BY CONT"),
            params,
            {QStringLiteral("Cont")},
            false,
            chartKindNames()[1] + QLatin1Char(' ') + request.accountText,
            std::nullopt};
}

ChartStatement expensesRevenues(const ChartRequest& request, const ChartAccounts& accounts) {
    const QString expenses = under(QString::number(accounts.expenseClass));
    const QString revenues = under(QString::number(accounts.revenueClass));
    const Params period = periodParams(request);
    return {
        QStringLiteral("SELECT ") + kMonth +
            QStringLiteral(", ABS(SUM(CASE WHEN CONT LIKE ? ESCAPE '\\' THEN DEBIT ELSE 0 END)), "
                           "ABS(SUM(CASE WHEN CONT LIKE ? ESCAPE '\\' THEN CREDIT ELSE 0 END)) "
                           "FROM Vu_LINII WHERE ") +
            kPeriod + QStringLiteral(" AND (") + kUnder + QStringLiteral(" OR ") + kUnder +
            QStringLiteral(") GROUP BY 1 ORDER BY 1"),
        {expenses, revenues, period[0], period[1], expenses, revenues},
        {QStringLiteral("Cheltuieli"), QStringLiteral("Venituri")},
        true,
        chartKindNames()[2],
        true};
}

ChartStatement partnerSpread(const ChartRequest& request, const QString& root,
                             const QString& side) {
    Params params = periodParams(request);
    params.insert(params.end(), {request.minimum, under(root.left(2))});
    return {QStringLiteral("SELECT t.NUME, SUM(l.") + side +
                QStringLiteral(") FROM Vu_TER t INNER JOIN Vu_LINII l ON t.COD = l.TERT "
                               "WHERE l.") +
                kPeriod + QStringLiteral(" AND l.") + side + QStringLiteral(" > ? AND l.") +
                kUnder + QStringLiteral(" GROUP BY l.CONT, t.NUME ORDER BY l.CONT, t.NUME"),
            params,
            {QStringLiteral("NUME")},
            false,
            chartKindNames()[static_cast<int>(request.kind)],
            std::nullopt};
}

}  // namespace

ChartStatement chartStatement(const ChartRequest& request, const ChartAccounts& accounts) {
    switch (request.kind) {
        case ChartKind::EvolutieCont:
            return evolution(request, accounts);
        case ChartKind::RepartitieClasa:
            return classSpread(request, accounts);
        case ChartKind::CheltuieliVenituri:
            return expensesRevenues(request, accounts);
        case ChartKind::RepartitieClienti:
            return partnerSpread(request, accounts.clients, QStringLiteral("DEBIT"));
        case ChartKind::RepartitieFurnizori:
            break;
    }
    return partnerSpread(request, accounts.suppliers, QStringLiteral("CREDIT"));
}

ChartDescription chartFromRows(const ChartStatement& statement,
                               const platform::db::Recordset& rows) {
    ChartDescription chart{statement.title, statement.legend, {}, {}};
    for (const QString& name : statement.series) chart.series.push_back({name, {}});
    for (platform::db::Recordset row = rows.clone(); !row.eof(); row.moveNext()) {
        const QString category = row.value(0).textOrEmpty();
        if (!statement.months)
            chart.categories << category;
        else if (category.isEmpty())
            chart.categories << kCarried;
        else
            chart.categories << monthLabel(category.left(4).toInt(), category.mid(5).toInt());
        for (std::size_t s = 0; s < chart.series.size(); ++s)
            chart.series[s].values << amount(row.value(static_cast<int>(s) + 1));
    }
    return chart;
}

}  // namespace management
