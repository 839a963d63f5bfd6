/*
 * Fills a copy of the template with a generated company inside one transaction. Master data goes
 * in first, because the planner needs the chart, partners, period and cost centres to lay out the
 * ledger in memory. The lines are then written from that ledger, which also feeds the cost budgets
 * and the summary. One random source, seeded from the options, is handed from step to step, so
 * reordering the steps that draw from it changes the file a given seed produces.
 */
#include "SyntheticCompany.h"

#include <QFile>
#include <stdexcept>

#include "Calendar.h"
#include "CostBudgets.h"
#include "Indexes.h"
#include "LineWriter.h"
#include "MasterData.h"
#include "Planner.h"
#include "SettledPartners.h"
#include "StatementForms.h"
#include "Summary.h"
#include "data/JournalTotals.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace bench {

namespace {

// The message in check spells this limit out as 30, so the two change together.
constexpr int kMostYears = 30;

void check(const CompanyOptions& options) {
    if (options.output.isEmpty()) throw std::invalid_argument("no output file");
    if (!QFile::exists(options.templateFile))
        throw std::invalid_argument("no template file " + options.templateFile.toStdString());
    if (options.lines < 0 || options.notes < 0 || (options.lines == 0 && options.notes == 0))
        throw std::invalid_argument("give a number of lines or of notes");
    if (options.lines == 1) throw std::invalid_argument("a note has at least two lines");
    if (options.partners < 6) throw std::invalid_argument("at least 6 partners, one of each kind");
    if (options.settledPartners < 0) throw std::invalid_argument("settled partners below 0");
    if (options.cashTransfers < 0) throw std::invalid_argument("cash transfers below 0");
    if (options.paidInLeiEvery < 0) throw std::invalid_argument("paid in lei below 0");
    if (options.years < 1 || options.years > kMostYears)
        throw std::invalid_argument("years must be from 1 to 30");
}

// monthEnds runs parallel to days: entry i is the last working day of the month of days[i], so one
// date repeats through a whole month.
Period makePeriod(const QDate& until, int years) {
    Period period;
    period.until = until;
    period.days = workingDays(periodStart(until, years), until);
    for (const QDate& day : period.days) period.monthEnds.push_back(lastWorkingDayOfMonth(day));
    return period;
}

// A fresh copy of the template, without the journal files of an earlier one.
void copyTemplate(const QString& from, const QString& to) {
    // The empty suffix is the database itself. A write-ahead log left beside a new database could
    // be taken by SQLite for its own.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString path = to + QLatin1String(suffix);
        if (QFile::exists(path) && !QFile::remove(path))
            throw platform::Error(platform::kErrFileAccess,
                                  QStringLiteral("cannot replace ") + path);
    }
    // QFile::copy refuses to overwrite, so the removal above has to come first.
    if (!QFile::copy(from, to))
        throw platform::Error(platform::kErrFileAccess, QStringLiteral("cannot write ") + to);
    // The copy inherits the template's permissions; a read-only template would otherwise give a
    // file that cannot be written.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

CompanySummary makeCompany(const CompanyOptions& options) {
    // Runs before copyTemplate, which deletes an existing output, so refused options leave the old
    // file in place.
    check(options);
    Period period =
        makePeriod(options.until.isValid() ? options.until : QDate::currentDate(), options.years);
    copyTemplate(options.templateFile, options.output);

    Random random(options.seed);
    platform::db::Connection connection(options.output);
    // The company is written in one transaction: a page cache that holds the file's working
    // set keeps SQLite from spilling the same pages to the journal again and again, and each
    // insert's statement journal stays in memory.
    connection.execute(QStringLiteral("PRAGMA cache_size = -2000000"));
    // Set before the transaction opens, as SQLite can refuse to change temporary storage inside
    // one.
    connection.execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
    platform::db::Transaction transaction(connection);
    writeCompany(connection, period);
    const Chart chart = Chart::write(connection);
    seedStatementForms(connection);
    writeCurrencies(connection, random, period);
    writeJournals(connection);
    writeVatRates(connection);
    const std::vector<QString> centres = writeCostCentres(connection);
    const std::vector<Partner> partners =
        writePartners(connection, random, options.partners, period.days.front());
    // Lines win when both sizes are given: 1000 lines and 50 notes plan 1000 lines.
    const Budget budget = options.lines > 0 ? Budget(Budget::Unit::Lines, options.lines)
                                            : Budget(Budget::Unit::Notes, options.notes);
    const Ledger ledger = Planner(chart, partners, period, centres, random, budget,
                                  options.cashTransfers, options.paidInLeiEvery)
                              .run();
    // The lines written without their indexes and without the totals' triggers; the totals
    // made from them at once.
    withoutIndexes(connection, QStringLiteral("Vu_LINII"), [&] {
        data::remakeJournalTotals(connection, QStringLiteral("main"), [&] {
            writeLines(connection, ledger, chart, partners, period, centres);
        });
    });
    writeCostBudgets(connection, ledger, chart, period, centres, random);
    // With 2000 ordinary partners the number passed is 2001, just past theirs.
    writeSettledPartners(connection, options.partners + 1, options.settledPartners,
                         period.days.front());
    transaction.commit();
    // Works from the planned data in memory, which does not include the settled partners written
    // above.
    return summarize(ledger, chart, partners, period);
}

}  // namespace bench
