#include "statements/EngineBalances.h"

#include <cmath>

#include "data/PeriodSplit.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace statements {

namespace {

using platform::db::Params;

// One source of the sums: rows of (CONT, end amount, end lines, opening amount, opening lines,
// closing-document amount).
struct Source {
    QString sql;
    Params params;
};

struct Sums {
    QString account;
    double end = 0;
    std::int64_t endLines = 0;
    double opening = 0;
    std::int64_t openingLines = 0;
    double closing = 0;
};

Value cents(double amount, std::int64_t lines) {
    if (lines <= 0) return std::nullopt;
    return std::llround(amount * 100);
}

// The sources of the sums: the journal totals of the whole months and of the opening note, and
// the lines by day.
std::vector<Source> sources(const EvaluationRequest& request, const data::Closings& closings) {
    std::vector<Source> out;
    const auto totals = [&](const QString& amounts, const QString& where, const Params& params,
                            const QString& table = QStringLiteral("Vu_RULAJE")) {
        out.push_back({QStringLiteral("SELECT CONT, %1 FROM %3 WHERE %2 GROUP BY CONT")
                           .arg(amounts, where, table),
                       params});
    };
    const auto lines = [&](const QString& amounts, const QString& where, const Params& params) {
        out.push_back({QStringLiteral("SELECT CONT, %1 FROM Vu_LINII WHERE %2 GROUP BY CONT")
                           .arg(amounts, where),
                       params});
    };
    const QString end = QStringLiteral("sum(DEBIT - CREDIT), count(*), 0, 0, 0");
    // The closing lines, picked by rowid from the few closing notes rather than by reading
    // every line of the days by DATAINR.
    Params closingParams;
    const QString closing =
        QStringLiteral("rowid IN (%1)").arg(data::closingLineIds(closings, closingParams));
    // The closing lines of the days.
    const auto closingLines = [&](const QList<data::DayRange>& ranges, const QString& amounts) {
        Params params = closingParams;
        const QString days = data::dayRangesSql(ranges, params);
        lines(amounts, closing + QStringLiteral(" AND ") + days, params);
    };
    const data::PeriodSplit split = data::splitPeriod(request.first, request.last);

    if (split.hasWholeMonths()) {
        totals(QStringLiteral("sum(DEBIT - CREDIT), sum(NRLINII), 0, 0, 0"),
               QStringLiteral("LUNA >= ? AND LUNA < ?"), {split.fromMonth, split.untilMonth});
        // The closing lines of those months, taken out again.
        closingLines({split.wholeDays},
                     QStringLiteral("-sum(DEBIT - CREDIT), -count(*), 0, 0, sum(DEBIT - CREDIT)"));
    }
    for (const data::DayRange& range : split.cutDays) {
        Params params;
        const QString days = data::dayRangesSql({range}, params);
        params.insert(params.end(), closingParams.begin(), closingParams.end());
        lines(end, days + QStringLiteral(" AND NOT ") + closing, params);
        closingLines({range}, QStringLiteral("0, 0, 0, 0, sum(DEBIT - CREDIT)"));
    }

    // The opening: the opening note of 1 January, the reopening's lines dated up to that day
    // (those of its day from the day totals), and the other lines of that day.
    const QDate january(request.openingYear, 1, 1);
    const QString opening = QStringLiteral("0, 0, sum(DEBIT - CREDIT), sum(NRLINII), 0");
    totals(opening, QStringLiteral("REDESCHIDERE = 1 AND LUNA < ?"), {data::isoMonth(january)});
    totals(opening, QStringLiteral("REDESCHIDERE = 1 AND ZI = ?"), {data::isoDay(january)},
           QStringLiteral("Vu_RULAJE_ZI"));
    lines(QStringLiteral("0, 0, sum(DEBIT - CREDIT), count(*), 0"),
          QStringLiteral("DATAINR >= ? AND DATAINR < ? AND (DOC IS NULL OR DOC <> 'Redeschidere')"),
          {january, january.addDays(1)});
    return out;
}

}  // namespace

QHash<QString, AccountBalance> readBalances(platform::db::Connection& db,
                                            const EvaluationRequest& request,
                                            const data::Closings& closings) {
    QHash<QString, Sums> sums;
    for (const Source& source : sources(request, closings))
        for (auto r = db.query(source.sql, source.params); !r.eof(); r.moveNext()) {
            const QString account = r.value(0).textOrEmpty();
            Sums& s = sums[accountKey(account)];
            if (s.account.isEmpty()) s.account = account;
            s.end += r.value(1).toDouble();
            s.endLines += r.value(2).toInt64();
            s.opening += r.value(3).toDouble();
            s.openingLines += r.value(4).toInt64();
            s.closing += r.value(5).toDouble();
        }
    QHash<QString, AccountBalance> balances;
    for (auto s = sums.cbegin(); s != sums.cend(); ++s)
        balances.insert(s.key(), {s->account, cents(s->opening, s->openingLines),
                                  cents(s->end, s->endLines), std::llround(s->closing * 100)});
    return balances;
}

}  // namespace statements
