#include "ledger/LedgerQuery.h"

#include <QStringList>

#include "data/JournalTotals.h"
#include "data/OpenLines.h"
#include "data/PeriodSplit.h"

namespace ledger {

namespace {

using platform::db::Params;

// The choices that shape the statement.
struct Choices {
    bool partners = false;
    bool inJournal = false;
    bool currency = false;
    bool openOnly = false;
    QString debit;  // the amount columns read
    QString credit;
};

Choices choicesOf(const LedgerQueryRequest& request) {
    const bool currency = ledgerInCurrency(request.currency);
    return {request.family == LedgerFamily::Partners,
            request.family == LedgerFamily::AccountsInJournal,
            currency,
            !request.markedLines,
            currency ? QStringLiteral("DEVDEBIT") : QStringLiteral("DEBIT"),
            currency ? QStringLiteral("DEVCREDIT") : QStringLiteral("CREDIT")};
}

// What a line of alias `a` must be to be listed or summed, besides its date; its values are
// appended to `params` in the order of their placeholders.
QString admitted(const QString& a, const LedgerQueryRequest& request, const Choices& choices,
                 Params& params) {
    QStringList conditions;
    if (choices.partners) {
        // Every partner code from 1 up, in lei and in a currency, as the partner balance takes.
        conditions << QStringLiteral("%1.TERT >= 1").arg(a);
        conditions << QStringLiteral("substr(%1.CONT, 1, 2) = ? COLLATE NOCASE").arg(a);
        params.push_back(request.root);
    } else {
        conditions << QStringLiteral("%1.CONT >= ? AND %1.CONT <= ?").arg(a);
        params.push_back(request.lower);
        params.push_back(request.upper);
    }
    if (choices.inJournal) {
        conditions << QStringLiteral("%1.JURNAL = ?").arg(a);
        params.push_back(request.journal);
    }
    if (choices.currency) {
        conditions << QStringLiteral("%1.COD = ?").arg(a);
        params.push_back(request.currency.trimmed());
    }
    if (choices.openOnly) conditions << data::conditieLinieDeschisa(a);
    return conditions.join(QStringLiteral(" AND "));
}

// The select list of the period lines `l` with the group's sums `k`, in the order of the family.
QString selectList(const Choices& choices) {
    const QString sums = QStringLiteral(
        "k.DEBITCUMULI, k.CREDITCUMULI, k.DEBITCUMULI - k.CREDITCUMULI AS SOLDCUMULAT, ");
    const QString amounts =
        QStringLiteral(
            "l.DATAINR, l.%1 AS DEBITNDI, l.%2 AS CREDITNDI, l.%1 - l.%2 AS SOLDNDI, CASE WHEN "
            "l.DocExplicatie = '' THEN l.DOC ELSE l.DocExplicatie END AS NDOCPRIM, l.EXPL AS "
            "EXPLICATIE, l.JURNAL, l.LITM AS MARC, ")
            .arg(choices.debit, choices.credit);
    if (choices.partners) {
        return sums + QStringLiteral("l.NRLINIE, ") +
               (choices.currency ? QStringLiteral("l.COD, ") : QString()) + amounts +
               QStringLiteral("l.NDI, l.TERT AS CONT, t.NUME AS TITLU, l.CONT AS Expr1");
    }
    QString list =
        sums + QStringLiteral("l.CONT, l.NRLINIE, ") + amounts + QStringLiteral("p.TITLU, l.NDI");
    if (choices.currency) {
        list += QStringLiteral(", l.COD AS Expr1");
        if (!choices.inJournal) list += QStringLiteral(", l.COD");
    }
    return list;
}

// The group's sums over the lines up to the end date that the request admits, as the common
// table k. An account's sums come from the kept totals: the whole months up to the end, then
// the days of the month it ends inside. A partner's, or those of one journal or of the open lines
// only, come from the lines.
QString groupSums(const LedgerQueryRequest& request, const Choices& choices, Params& params) {
    if (choices.partners || choices.inJournal || choices.openOnly) {
        const QString key =
            choices.partners ? QStringLiteral("c.TERT, c.CONT") : QStringLiteral("c.CONT");
        params.push_back(request.end);
        const QString summed = admitted(QStringLiteral("c"), request, choices, params);
        return QStringLiteral(
                   "WITH k AS (SELECT %1, SUM(c.%2) AS DEBITCUMULI, SUM(c.%3) AS CREDITCUMULI "
                   "FROM Vu_LINII c WHERE c.DATAINR < date(?, '+1 day') AND %4 GROUP BY %1) ")
            .arg(key, choices.debit, choices.credit, summed);
    }
    const data::PeriodSplit split = data::splitPeriod(std::nullopt, request.end);
    params.push_back(split.untilMonth);
    QString sums =
        QStringLiteral("SELECT r.CONT, r.%1, r.%2 FROM Vu_RULAJE r WHERE r.LUNA < ? AND %3")
            .arg(choices.debit, choices.credit,
                 admitted(QStringLiteral("r"), request, choices, params));
    if (!split.cutDays.isEmpty()) {
        const QString days = data::dayRangesSql(split.cutDays, params, QStringLiteral("z.ZI"));
        sums += QStringLiteral(
                    " UNION ALL SELECT z.CONT, z.%1, z.%2 FROM Vu_RULAJE_ZI z WHERE %3 AND %4")
                    .arg(choices.debit, choices.credit, days,
                         admitted(QStringLiteral("z"), request, choices, params));
    }
    return QStringLiteral(
               "WITH k AS (SELECT t.CONT, SUM(t.%1) AS DEBITCUMULI, SUM(t.%2) AS CREDITCUMULI "
               "FROM (%3) AS t GROUP BY t.CONT) ")
        .arg(choices.debit, choices.credit, sums);
}

}  // namespace

bool ledgerInCurrency(const QString& currency) {
    const QString code = currency.trimmed();
    return !code.isEmpty() && code.compare(QLatin1String("LEI"), Qt::CaseInsensitive) != 0;
}

QString ledgerChapter(const LedgerQueryRequest& request) {
    const Choices choices = choicesOf(request);
    QString name = choices.partners    ? QStringLiteral("CM_T")
                   : choices.inJournal ? QStringLiteral("CM_CONTJNL")
                                       : QStringLiteral("CM_CUMULI");
    if (choices.currency) name += QStringLiteral("_VAL");
    if (choices.openOnly) name += QStringLiteral("_NEM");
    return name;
}

// The group's sums are joined to the period lines on the group's key. A date with a time of day
// counts on its day at both ends of the period. The opening note of the first day is no period
// line: it stays in the sums, and so before the period.
platform::db::ShapeStatement ledgerStatement(const LedgerQueryRequest& request) {
    const Choices choices = choicesOf(request);
    platform::db::ShapeStatement statement;
    Params& params = statement.params;
    statement.sql =
        groupSums(request, choices, params) + QStringLiteral("SELECT ") + selectList(choices);
    // An account's lines are read outermost, in the order of their account index, so that the
    // first groups come before the last lines are sorted.
    statement.sql += choices.partners
                         ? QStringLiteral(
                               " FROM Vu_LINII l JOIN Vu_TER t ON t.COD = l.TERT JOIN k ON k.TERT "
                               "= l.TERT AND k.CONT = l.CONT WHERE ")
                         : QStringLiteral(
                               " FROM Vu_LINII l CROSS JOIN vu_PC p CROSS JOIN k WHERE p.CONT = "
                               "l.CONT AND k.CONT = l.CONT AND ");
    params.push_back(request.start);
    params.push_back(request.end);
    params.push_back(request.start);
    statement.sql += QStringLiteral("l.DATAINR >= ? AND l.DATAINR < date(?, '+1 day') AND NOT ") +
                     data::openingNoteSql(QStringLiteral("l."), QStringLiteral("?")) +
                     QStringLiteral(" AND ") +
                     admitted(QStringLiteral("l"), request, choices, params);
    statement.sql += choices.partners ? QStringLiteral(" ORDER BY t.NUME, l.TERT, l.CONT")
                                      : QStringLiteral(" ORDER BY l.CONT");
    statement.sql += QStringLiteral(", l.DATAINR, l.NDI, l.NRLINIE");
    return statement;
}

platform::db::Compute ledgerGrouping(const LedgerQueryRequest& request) {
    QStringList by = {QStringLiteral("CONT"), QStringLiteral("TITLU")};
    // A partner's groups are its accounts, each with its own sums.
    if (request.family == LedgerFamily::Partners)
        by = {QStringLiteral("TITLU"), QStringLiteral("CONT"), QStringLiteral("Expr1")};
    by << QStringLiteral("DEBITCUMULI") << QStringLiteral("CREDITCUMULI")
       << QStringLiteral("SOLDCUMULAT");
    return {ledgerChapter(request),
            by,
            {{QStringLiteral("DEBITNDI"), QStringLiteral("RCD")},
             {QStringLiteral("CREDITNDI"), QStringLiteral("RCC")}},
            {}};
}

data::ShapedStart openLedger(const LedgerQueryRequest& request) {
    return data::openShapedReader(ledgerStatement(request), ledgerGrouping(request),
                                  kLedgerPartLines);
}

}  // namespace ledger
