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

// Rows (K key, R 1 for the opening note, W 0 before the start / 1 in the period / 2 after the
// end, D, C) of one source, with the filters every source shares.
struct Source {
    QString sql;
    Params params;
};

// A table the balances read: its rows dated by a day or a month, which of them are reopening
// lines, and which the opening note of the period (data::openingNoteSql: the reopening lines
// dated up to its first day), given the first day or, in a monthly table, its month.
struct Table {
    QString name;
    QString date;
    bool monthly;
    QString reopening;
    QString openingNote;
};

const Table kLines{QStringLiteral("Vu_LINII"), QStringLiteral("DATAINR"), false,
                   data::reopeningLineSql(), data::openingNoteSql({}, QStringLiteral("?"))};
// A month's reopening rows before the start's month; those of a first day that opens a whole
// month are sought in its totals or read again from the day (sources).
const Table kAccountMonths{QStringLiteral("Vu_RULAJE"), QStringLiteral("LUNA"), true,
                           QStringLiteral("REDESCHIDERE = 1"),
                           QStringLiteral("(REDESCHIDERE = 1 AND LUNA < ?)")};
const Table kAccountDays{QStringLiteral("Vu_RULAJE_ZI"), QStringLiteral("ZI"), false,
                         QStringLiteral("REDESCHIDERE = 1"),
                         QStringLiteral("(REDESCHIDERE = 1 AND ZI <= ?)")};
const Table kPartnerMonths{QStringLiteral("Vu_RULAJE_TERT"), QStringLiteral("LUNA"), true,
                           QStringLiteral("REDESCHIDERE = 1"),
                           QStringLiteral("(REDESCHIDERE = 1 AND LUNA < ?)")};

// What a balance groups by and sums, and which rows of a table it reads.
struct Reading {
    QString key{};
    Params keyParams{};
    QString debit{};
    QString credit{};
    QString where{};
    Params whereParams{};
    QString daysWhere{};  // more for the rows read by day
    Params daysParams{};
    // A first day that opens a month: more for its reopening rows read again by day; and, when
    // not empty, the accounts whose reopening lines of that month do not all lie on that day, the
    // month totals of the others holding the opening note alone.
    QString firstDayWhere{};
    QString reopenedLater{};
};

// Which rows of a source are the opening note: a condition and its values.
struct OpeningFlag {
    QString sql;
    Params params;
};

// The opening note among the rows of `t`: data::openingNoteSql's reopening lines dated up to the
// first day; in a month's totals, those of the months before.
OpeningFlag openingNote(const BalanceQuery& q, const Table& t) {
    return {t.openingNote, {t.monthly ? isoMonth(q.start) : isoDay(q.start)}};
}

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
// their day or month; `negated` reads their amounts negated.
Source read(const BalanceQuery& q, const Table& t, const Reading& r, const OpeningFlag& opening,
            const QString& more, const Params& moreParams, bool negated = false) {
    const auto bound = [&t](const QDate& day) { return t.monthly ? isoMonth(day) : isoDay(day); };
    const QString sign = negated ? QStringLiteral("-") : QString();
    Source s{QStringLiteral("SELECT %1, %2, CASE WHEN %3 < ? THEN 0 WHEN %3 < ? THEN 1 ELSE 2 "
                            "END, coalesce(%4%5, 0), coalesce(%4%6, 0) FROM %7 WHERE %8%9")
                 .arg(r.key, opening.sql, t.date, sign, r.debit, r.credit, t.name, r.where, more),
             r.keyParams};
    s.params.insert(s.params.end(), opening.params.begin(), opening.params.end());
    s.params.insert(s.params.end(), {bound(q.start), bound(q.end.addDays(1))});
    s.params.insert(s.params.end(), r.whereParams.begin(), r.whereParams.end());
    s.params.insert(s.params.end(), moreParams.begin(), moreParams.end());
    addFilters(q, s);
    return s;
}

// The whole months from the month totals `months`, each month the period cuts by day from
// `days` (the lines or the day totals), one source per month so that its days are one range.
// A first day that opens a whole month has its reopening rows in that month's totals, with those
// of the month's later days: the first day's are read again from the day, as the opening note
// and, negated, out of the movement; with the accounts reopened later known, only theirs.
QList<Source> sources(const BalanceQuery& q, const Table& months, const Table& days,
                      const Reading& r) {
    const data::PeriodSplit split = data::splitPeriod(q.start, q.end);
    QString others;
    Params luna;
    for (const data::CutMonth& month : split.cutMonths) {
        others += QStringLiteral(" AND (LUNA IS NULL OR LUNA <> ?)");
        luna.push_back(month.luna);
    }
    const bool opensMonth = q.start.day() == 1 && split.hasWholeMonths();
    OpeningFlag monthsOpening = openingNote(q, months);
    if (opensMonth && !r.reopenedLater.isEmpty()) {
        monthsOpening.sql = QStringLiteral("(%1 OR (%2 AND LUNA = ? AND CONT NOT IN (%3)))")
                                .arg(monthsOpening.sql, months.reopening, r.reopenedLater);
        monthsOpening.params.push_back(isoMonth(q.start));
    }
    QList<Source> out{read(q, months, r, monthsOpening, others, luna)};
    for (const data::CutMonth& month : split.cutMonths) {
        Params more = r.daysParams;
        const QString range = data::dayRangesSql({month.month}, more, days.date);
        out << read(q, days, r, openingNote(q, days), r.daysWhere + QStringLiteral(" AND ") + range,
                    more);
    }
    if (opensMonth) {
        Params more;
        const QString day =
            data::dayRangesSql({{isoDay(q.start), isoDay(q.start.addDays(1))}}, more, days.date);
        const QString where = r.firstDayWhere + QStringLiteral(" AND ") + day +
                              QStringLiteral(" AND ") + days.reopening;
        out << read(q, days, r, {QStringLiteral("1"), {}}, where, more)
            << read(q, days, r, {QStringLiteral("0"), {}}, where, more, true);
    }
    return out;
}

// Account balances: whole months from Vu_RULAJE, the cut months from Vu_RULAJE_ZI.
QList<Source> accountSources(const BalanceQuery& q, const QString& debit, const QString& credit) {
    return sources(q, kAccountMonths, kAccountDays,
                   {.key = QStringLiteral("substr(CONT, 1, ?)"),
                    .keyParams = {q.groupingLength},
                    .debit = debit,
                    .credit = credit,
                    .where = QStringLiteral("1 = 1")});
}

// Partner balances under the root account (a prefix, its wildcards taken as text), keyed by
// `key`: whole months from Vu_RULAJE_TERT, the cut months from the lines. The lines are sought
// account by account (those the totals know under the root) in the index of the partner lines
// by account and day; a line without partner is left out. Of a first day that opens a month, the
// lines are read again only on the accounts reopened on the month's later days (reopenedLater).
QList<Source> partnerSources(const BalanceQuery& q, const QString& key, const QString& debit,
                             const QString& credit) {
    const QString prefix = data::tiparPrefix(q.root);
    return sources(
        q, kPartnerMonths, kLines,
        {.key = key,
         .debit = debit,
         .credit = credit,
         .where = QStringLiteral("CONT LIKE ? ESCAPE '\\'"),
         .whereParams = {prefix},
         .daysWhere = QStringLiteral(" AND TERT IS NOT NULL AND CONT IN (SELECT CONT FROM "
                                     "Vu_RULAJE WHERE CONT LIKE ? ESCAPE '\\')"),
         .daysParams = {prefix},
         .firstDayWhere = QStringLiteral(" AND TERT IS NOT NULL AND CONT IN (SELECT CONT FROM L)"),
         .reopenedLater = QStringLiteral("SELECT CONT FROM L")});
}

// The common table L of the partner balances, read once: the accounts under the root whose day
// totals hold reopening lines on the later days of the month the first day opens.
Source reopenedLater(const BalanceQuery& q) {
    return {QStringLiteral("L (CONT) AS MATERIALIZED (SELECT CONT FROM Vu_RULAJE_ZI WHERE ZI > ? "
                           "AND ZI < ? AND REDESCHIDERE = 1 AND NRLINII <> 0 AND CONT LIKE ? "
                           "ESCAPE '\\'), "),
            {isoDay(q.start), isoDay(q.start.addMonths(1)), data::tiparPrefix(q.root)}};
}

// The lines without partner under the root, under the Null key, sought in the index of the
// lines by partner and account.
Source unpartneredSource(const BalanceQuery& q, const QString& debit, const QString& credit) {
    return read(q, kLines,
                {.key = QStringLiteral("NULL"),
                 .debit = debit,
                 .credit = credit,
                 .where = QStringLiteral("TERT IS NULL AND CONT LIKE ? ESCAPE '\\'"),
                 .whereParams = {data::tiparPrefix(q.root)}},
                openingNote(q, kLines), {}, {});
}

// The sums by key: SI the opening note or the turnovers before the start with the opening note
// of the first day (no turnover of it), R the period's turnovers without the opening note, T
// everything up to the end (Null without such a line). The lines are grouped by their key first;
// by partner, the groups are then joined to the partners, a code without a partner record (0
// among them) summed with the lines without partner.
QString sums(bool openingBalances, bool partners) {
    const QString first = openingBalances ? QStringLiteral("S.R = 1")
                                          : QStringLiteral("(S.W = 0 OR (S.W = 1 AND S.R = 1))");
    const QString grouped = QStringLiteral(
                                "SELECT S.K AS K, sum(CASE WHEN %1 THEN S.D END) AS SID, "
                                "sum(CASE WHEN %1 THEN S.C END) AS SIC, "
                                "sum(CASE WHEN S.W = 1 AND S.R = 0 THEN S.D END) AS RD, "
                                "sum(CASE WHEN S.W = 1 AND S.R = 0 THEN S.C END) AS RC, "
                                "sum(CASE WHEN S.W < 2 THEN S.D END) AS TD, "
                                "sum(CASE WHEN S.W < 2 THEN S.C END) AS TC FROM S GROUP BY S.K")
                                .arg(first);
    return QStringLiteral(
               "SELECT %1 AS K, coalesce(round(sum(G.SID), 4), 0) AS SID, "
               "coalesce(round(sum(G.SIC), 4), 0) AS SIC, coalesce(round(sum(G.RD), 4), 0) AS RD, "
               "coalesce(round(sum(G.RC), 4), 0) AS RC, round(sum(G.TD), 4) AS TD, "
               "round(sum(G.TC), 4) AS TC FROM (%2) G%3 GROUP BY 1")
        .arg(partners ? QStringLiteral("P.COD") : QStringLiteral("G.K"), grouped,
             partners ? QStringLiteral(" LEFT JOIN Vu_TER P ON P.COD = G.K") : QString());
}

}  // namespace

platform::db::Recordset balanceRows(platform::db::Connection& connection, const BalanceQuery& q) {
    const QString debit = q.inCurrency ? QStringLiteral("DEVDEBIT") : QStringLiteral("DEBIT");
    const QString credit = q.inCurrency ? QStringLiteral("DEVCREDIT") : QStringLiteral("CREDIT");
    const Source common = q.partners ? reopenedLater(q) : Source{};
    QStringList parts;
    Params params = common.params;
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
            "WITH %5S (K, R, W, D, C) AS (%1), A AS (%2) SELECT * FROM (SELECT %3) "
            "WHERE SinD <> 0 OR SinC <> 0 OR RcD <> 0 OR RcC <> 0 OR TD <> 0 "
            "OR TC <> 0 OR SD <> 0 OR SC <> 0 ORDER BY %4")
            .arg(parts.join(QStringLiteral(" UNION ALL ")), sums(q.openingBalances, q.partners),
                 master.arg(amounts),
                 q.partners ? QStringLiteral("Cod IS NULL, Nume") : QStringLiteral("Cont"),
                 common.sql);
    return connection.query(sql, params);
}

}  // namespace reports
