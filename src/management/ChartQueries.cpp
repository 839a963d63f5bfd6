#include "management/ChartQueries.h"

#include "data/JournalTotals.h"
#include "data/OpenLines.h"
#include "data/PeriodSplit.h"

namespace management {

namespace {

using platform::db::Params;

// The lines of the period: a DATAINR with a time of day belongs to its day.
const QString kPeriod = QStringLiteral("DATAINR >= ? AND DATAINR < ?");
const QString kUnder = QStringLiteral("CONT LIKE ? ESCAPE '\\'");
// The month, the empty text for the opening note of the period's first day (sorting first).
const QString kMonthOrCarried =
    QStringLiteral("CASE WHEN %1 THEN '' ELSE substr(DATAINR, 1, 7) END")
        .arg(data::openingNoteSql({}, QStringLiteral("?")));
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
double chartAmount(const platform::Variant& value) { return value.isNull() ? 0 : value.toDouble(); }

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
    params.insert(params.begin(), data::isoDay(request.start));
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
    // Whole months from the journal totals, the days of the months the period cuts from the day
    // totals: a row of either exists while it sums a line.
    const data::PeriodSplit split = data::splitPeriod(request.start, request.end);
    const QString classes =
        QStringLiteral(" AND (") + kUnder + QStringLiteral(" OR ") + kUnder + QLatin1Char(')');
    // The whole months' source always, though empty: a reversed period has no days at all.
    Params params{expenses, revenues, split.fromMonth, split.untilMonth, expenses, revenues};
    QStringList sources{QStringLiteral("SELECT LUNA AS M, CONT, DEBIT, CREDIT FROM Vu_RULAJE "
                                       "WHERE LUNA >= ? AND LUNA < ?") +
                        classes};
    if (!split.cutDays.isEmpty()) {
        sources << QStringLiteral(
                       "SELECT substr(ZI, 1, 7), CONT, DEBIT, CREDIT FROM Vu_RULAJE_ZI "
                       "WHERE ") +
                       data::dayRangesSql(split.cutDays, params, QStringLiteral("ZI")) + classes;
        params.insert(params.end(), {expenses, revenues});
    }
    return {QStringLiteral("SELECT M, ABS(SUM(CASE WHEN CONT LIKE ? ESCAPE '\\' THEN DEBIT ELSE 0 "
                           "END)), ABS(SUM(CASE WHEN CONT LIKE ? ESCAPE '\\' THEN CREDIT ELSE 0 "
                           "END)) FROM (") +
                sources.join(QStringLiteral(" UNION ALL ")) +
                QStringLiteral(") GROUP BY 1 ORDER BY 1"),
            params,
            {QStringLiteral("Cheltuieli"), QStringLiteral("Venituri")},
            true,
            chartKindNames()[2],
            true};
}

// The sum of a partner's lines on an account whose amount on `side` is above the minimum: the
// partner totals of the whole months less their lines at or below the minimum (not 0, read
// through the side's index: a few reversals, or the small lines under a minimum), and the lines
// of the days the period cuts. A pair is shown while such a line exists: its sum is above 0 in
// bani, or, under a negative minimum, lines are left once those below it are taken out.
ChartStatement partnerSpread(const ChartRequest& request, const QString& root,
                             const QString& side) {
    const QString account = under(root.left(2));
    const data::PeriodSplit split = data::splitPeriod(request.start, request.end);
    Params params;
    QStringList sources;
    // The whole months' sources always, though empty: a reversed period has no days at all.
    // The count only under a negative minimum: the index that the totals are read from
    // carries the amounts, not the count.
    sources << QStringLiteral(
                   "SELECT TERT, CONT, %1 AS S, %2 AS N FROM Vu_RULAJE_TERT "
                   "WHERE LUNA >= ? AND LUNA < ? AND ")
                       .arg(side,
                            request.minimum < 0 ? QStringLiteral("NRLINII") : QStringLiteral("0")) +
                   kUnder;
    params.insert(params.end(), {split.fromMonth, split.untilMonth, account});
    // The side's index alone chooses them: dates and accounts under a unary plus.
    for (const QString& below : {QStringLiteral("%1 < 0"), QStringLiteral("%1 > 0")}) {
        sources << QStringLiteral(
                       "SELECT TERT, CONT, -%1, -1 FROM Vu_LINII WHERE %2 AND "
                       "%1 <= ? AND +DATAINR >= ? AND +DATAINR < ? AND +")
                           .arg(side, below.arg(side)) +
                       kUnder;
        params.insert(params.end(),
                      {request.minimum, split.wholeDays.from, split.wholeDays.until, account});
    }
    if (!split.cutDays.isEmpty()) {
        params.push_back(request.minimum);
        sources << QStringLiteral("SELECT TERT, CONT, %1, 1 FROM Vu_LINII WHERE +%1 > ? AND ")
                           .arg(side) +
                       data::dayRangesSql(split.cutDays, params) + QStringLiteral(" AND +") +
                       kUnder;
        params.push_back(account);
    }
    params.push_back(request.minimum);
    // Summed by partner first, so that the names are compared once per partner and account.
    return {QStringLiteral("SELECT t.NUME, SUM(s.S) FROM Vu_TER t INNER JOIN (SELECT TERT, CONT, "
                           "SUM(S) AS S, SUM(N) AS N FROM (") +
                sources.join(QStringLiteral(" UNION ALL ")) +
                QStringLiteral(") GROUP BY TERT, CONT) s ON t.COD = s.TERT GROUP BY s.CONT, t.NUME "
                               "HAVING round(SUM(s.S), 2) > 0 OR (? < 0 AND SUM(s.N) > 0) "
                               "ORDER BY s.CONT, t.NUME"),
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
            chart.series[s].values << chartAmount(row.value(static_cast<int>(s) + 1));
    }
    return chart;
}

}  // namespace management
