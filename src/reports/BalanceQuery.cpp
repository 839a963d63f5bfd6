#include "reports/BalanceQuery.h"

#include <QStringList>

#include "data/JournalTotals.h"
#include "data/OpenLines.h"
#include "data/PeriodSplit.h"

namespace reports {

namespace {

using data::isoDay;
using data::isoMonth;
using platform::db::Params;

// Rows (K key, R reopening, W 0 before the start / 1 in the period / 2 after the end, D, C)
// of one source, with the filters every source shares.
struct Source {
    QString sql;
    Params params;
};

// A table the balances read: its rows dated by a day or a month and marked as reopening.
struct Table {
    QString name;
    QString date;
    QString reopening;
};

const Table kLines{QStringLiteral("Vu_LINII"), QStringLiteral("DATAINR"), data::reopeningLineSql()};
const Table kAccountMonths{QStringLiteral("Vu_RULAJE"), QStringLiteral("LUNA"),
                           QStringLiteral("REDESCHIDERE")};
const Table kAccountDays{QStringLiteral("Vu_RULAJE_ZI"), QStringLiteral("ZI"),
                         QStringLiteral("REDESCHIDERE")};
const Table kPartnerMonths{QStringLiteral("Vu_RULAJE_TERT"), QStringLiteral("LUNA"),
                           QStringLiteral("REDESCHIDERE")};

// What a balance groups by and sums, and which rows of a table it reads.
struct Reading {
    QString key;
    Params keyParams;
    QString debit;
    QString credit;
    QString where;
    Params whereParams;
    QString daysWhere;  // more for the rows read by day
    Params daysParams;
};

void addFilters(const BalanceQuery& q, Source& s) {
    if (!q.costCentre.isEmpty()) {
        s.sql += QStringLiteral(" AND CODBUG = ?");
        s.params.push_back(q.costCentre);
    }
    if (q.inCurrency) {
        s.sql += QStringLiteral(" AND COD = ?");
        s.params.push_back(q.currency);
    }
}

// The rows of `t` kept by the reading's condition and `more`, placed against the period by
// their date: before `from`, up to `until` (excluded) or after.
Source read(const BalanceQuery& q, const Table& t, const Reading& r, const QString& from,
            const QString& until, const QString& more, const Params& moreParams) {
    Source s{QStringLiteral("SELECT %1, %2, CASE WHEN %3 < ? THEN 0 WHEN %3 < ? THEN 1 ELSE 2 "
                            "END, coalesce(%4, 0), coalesce(%5, 0) FROM %6 WHERE %7%8")
                 .arg(r.key, t.reopening, t.date, r.debit, r.credit, t.name, r.where, more),
             r.keyParams};
    s.params.insert(s.params.end(), {from, until});
    s.params.insert(s.params.end(), r.whereParams.begin(), r.whereParams.end());
    s.params.insert(s.params.end(), moreParams.begin(), moreParams.end());
    addFilters(q, s);
    return s;
}

// The whole months from the month totals `months`, each month the period cuts by day from
// `days` (the lines or the day totals), one source per month so that its days are one range.
QList<Source> sources(const BalanceQuery& q, const Table& months, const Table& days,
                      const Reading& r) {
    const QList<data::CutMonth> cut = data::splitPeriod(q.start, q.end).cutMonths;
    QString others;
    Params luna;
    for (const data::CutMonth& month : cut) {
        others += QStringLiteral(" AND (LUNA IS NULL OR LUNA <> ?)");
        luna.push_back(month.luna);
    }
    const QDate after = q.end.addDays(1);
    QList<Source> out{read(q, months, r, isoMonth(q.start), isoMonth(after), others, luna)};
    for (const data::CutMonth& month : cut) {
        Params more = r.daysParams;
        const QString range = data::dayRangesSql({month.month}, more, days.date);
        out << read(q, days, r, isoDay(q.start), isoDay(after),
                    r.daysWhere + QStringLiteral(" AND ") + range, more);
    }
    return out;
}

// Account balances: whole months from Vu_RULAJE, the cut months from Vu_RULAJE_ZI.
QList<Source> accountSources(const BalanceQuery& q, const QString& debit, const QString& credit) {
    return sources(q, kAccountMonths, kAccountDays,
                   {QStringLiteral("substr(CONT, 1, ?)"),
                    {q.groupingLength},
                    debit,
                    credit,
                    QStringLiteral("1 = 1"),
                    {},
                    {},
                    {}});
}

// Partner balances under the root account (a prefix, its wildcards taken as text), keyed by
// `key`: whole months from Vu_RULAJE_TERT, the cut months from the lines. The lines are sought
// account by account (those the totals know under the root) in the index of the partner lines
// by account and day; a line without partner is left out.
QList<Source> partnerSources(const BalanceQuery& q, const QString& key, const QString& debit,
                             const QString& credit) {
    const QString prefix = data::tiparPrefix(q.root);
    return sources(q, kPartnerMonths, kLines,
                   {key,
                    {},
                    debit,
                    credit,
                    QStringLiteral("CONT LIKE ? ESCAPE '\\'"),
                    {prefix},
                    QStringLiteral(" AND TERT IS NOT NULL AND CONT IN (SELECT CONT FROM Vu_RULAJE "
                                   "WHERE CONT LIKE ? ESCAPE '\\')"),
                    {prefix}});
}

// The lines without partner under the root, under the Null key, sought in the index of the
// lines by partner and account.
Source unpartneredSource(const BalanceQuery& q, const QString& debit, const QString& credit) {
    return read(q, kLines,
                {QStringLiteral("NULL"),
                 {},
                 debit,
                 credit,
                 QStringLiteral("TERT IS NULL AND CONT LIKE ? ESCAPE '\\'"),
                 {data::tiparPrefix(q.root)},
                 {},
                 {}},
                isoDay(q.start), isoDay(q.end.addDays(1)), {}, {});
}

// The sums by key: SI the opening balances or the turnovers before the start with the reopening
// lines of the period (no turnover of it), R the period's turnovers without reopening lines, T
// everything up to the end (Null without such a line). By
// partner, a code without a partner record (0 among them) is a line without partner.
QString sums(bool openingBalances, bool partners) {
    const QString first = openingBalances ? QStringLiteral("S.R = 1")
                                          : QStringLiteral("(S.W = 0 OR (S.W = 1 AND S.R = 1))");
    return QStringLiteral(
               "SELECT %2 AS K, coalesce(round(sum(CASE WHEN %1 THEN S.D END), 4), 0) AS SID, "
               "coalesce(round(sum(CASE WHEN %1 THEN S.C END), 4), 0) AS SIC, "
               "coalesce(round(sum(CASE WHEN S.W = 1 AND S.R = 0 THEN S.D END), 4), 0) AS RD, "
               "coalesce(round(sum(CASE WHEN S.W = 1 AND S.R = 0 THEN S.C END), 4), 0) AS RC, "
               "round(sum(CASE WHEN S.W < 2 THEN S.D END), 4) AS TD, "
               "round(sum(CASE WHEN S.W < 2 THEN S.C END), 4) AS TC FROM S%3 GROUP BY 1")
        .arg(first, partners ? QStringLiteral("P.COD") : QStringLiteral("S.K"),
             partners ? QStringLiteral(" LEFT JOIN Vu_TER P ON P.COD = S.K") : QString());
}

}  // namespace

platform::db::Recordset balanceRows(platform::db::Connection& connection, const BalanceQuery& q) {
    const QString debit = q.inCurrency ? QStringLiteral("DEVDEBIT") : QStringLiteral("DEBIT");
    const QString credit = q.inCurrency ? QStringLiteral("DEVCREDIT") : QStringLiteral("CREDIT");
    QStringList parts;
    Params params;
    QList<Source> all = q.partners ? partnerSources(q, QStringLiteral("TERT"), debit, credit)
                                   : accountSources(q, debit, credit);
    if (q.partners) all << unpartneredSource(q, debit, credit);
    for (const Source& s : all) {
        parts << s.sql;
        params.insert(params.end(), s.params.begin(), s.params.end());
    }
    // The partners by name, then the lines without partner as "Fara tert".
    const QString master =
        q.partners ? QStringLiteral(
                         "M.COD AS Cod, %1, M.NUME AS Nume, M.CODVECHI AS CodTert FROM Vu_TER M "
                         "CROSS JOIN A WHERE M.COD = A.K UNION ALL SELECT NULL, %1, 'Fara tert', "
                         "NULL FROM A WHERE A.K IS NULL")
                   : QStringLiteral(
                         "M.CONT AS Cont, %1, M.TITLU AS Titlu FROM Vu_PC M JOIN A ON "
                         "M.CONT = A.K WHERE M.CONT >= ? AND M.CONT <= ?");
    if (!q.partners) params.insert(params.end(), {q.lowerAccount, q.upperAccount});
    const QString amounts = QStringLiteral(
        "A.SID AS SinD, A.SIC AS SinC, A.RD AS RcD, A.RC AS RcC, A.TD AS TD, A.TC AS TC, "
        "CASE WHEN A.TD IS NULL THEN NULL WHEN A.TD - A.TC > 0 THEN round(A.TD - A.TC, 4) "
        "ELSE 0 END AS SD, CASE WHEN A.TD IS NULL THEN NULL WHEN A.TD - A.TC < 0 "
        "THEN round(A.TC - A.TD, 4) ELSE 0 END AS SC");
    const QString sql =
        QStringLiteral(
            "WITH S (K, R, W, D, C) AS (%1), A AS (%2) SELECT * FROM (SELECT %3) "
            "WHERE SinD <> 0 OR SinC <> 0 OR RcD <> 0 OR RcC <> 0 OR TD <> 0 "
            "OR TC <> 0 OR SD <> 0 OR SC <> 0 ORDER BY %4")
            .arg(parts.join(QStringLiteral(" UNION ALL ")), sums(q.openingBalances, q.partners),
                 master.arg(amounts),
                 q.partners ? QStringLiteral("Cod IS NULL, Nume") : QStringLiteral("Cont"));
    return connection.query(sql, params);
}

}  // namespace reports
