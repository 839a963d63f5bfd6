#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform::db {
class Connection;
}

// The kept totals of the journal lines: Vu_RULAJE (by account, cost centre, currency, month and
// reopening flag), Vu_RULAJE_TERT (the same by partner too, lines with a partner only) and
// Vu_RULAJE_ZI (the same by day in place of month), the partner documents of the class 4
// accounts Vu_DOCUMENTE_TERT and the notes with VAT lines Vu_NOTE_TVA, kept by the triggers on
// Vu_LINII.
namespace data {

// The tables of totals, in the order they are filled.
QStringList journalTotalsTables();

// Makes the totals `tables` again as `schema` ("main", or an attached template) defines them, in
// the caller's transaction: the triggers on Vu_LINII that `schema` has and main's `tables` are
// dropped, `write` runs (lines it writes keep no totals), then the tables are made and filled
// from the lines (the monthly totals from the day totals), their indexes made after their rows,
// and last the triggers. Whatever main's `tables` held before, they end equal to the lines.
// Run by the structure upgrade, by a deletion of old lines that takes more than a quarter of the
// journal (around emptying Vu_LINII and putting back the lines that stay) and by the benchmarks'
// company maker around its bulk write. `step`, when given, is told each long part as it begins:
// each table's name before it is filled (a table not among `tables` passes at once), then
// "indecsi" before the indexes (kTotalsSteps calls in all); `advance` how far the part under way
// is: parts done of a whole, from 0 to the whole for a table, one part per index.
void remakeJournalTotals(platform::db::Connection& db, const QString& schema,
                         const std::function<void()>& write = {},
                         const std::function<void(const QString&)>& step = {},
                         const std::function<void(int, int)>& advance = {},
                         const QStringList& tables = journalTotalsTables());
inline constexpr int kTotalsSteps = 6;

// The tables of totals that a file stamped `revision` (0 when it has none) keeps otherwise than
// `schema` defines them: those a later revision changed, those whose table, indexes or triggers
// main lacks or has in other words than `schema`, and the monthly totals with the day totals
// they are summed from. The others hold what the lines give and are kept.
QStringList staleJournalTotals(platform::db::Connection& db, const QString& schema,
                               double revision);

// The condition of a reopening line (DOC 'redeschidere' in any letter case; a Null DOC is not
// one), as the totals' REDESCHIDERE records it; `alias` names the table ("l." or empty).
inline QString reopeningLineSql(const QString& alias = {}) {
    return QStringLiteral("(%1DOC IS NOT NULL AND lower(%1DOC) = 'redeschidere')").arg(alias);
}

// The lines of the opening note that a period starting on `firstDay` (a placeholder such as "?"
// or "?1") takes as its balance before the period, not as its movement: the reopening lines dated
// up to that day, a time of day counting on its day.
inline QString openingNoteSql(const QString& alias, const QString& firstDay) {
    return QStringLiteral("(%1DATAINR < date(%2, '+1 day') AND %3)")
        .arg(alias, firstDay, reopeningLineSql(alias));
}

}  // namespace data
