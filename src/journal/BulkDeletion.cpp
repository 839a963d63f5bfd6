/*
 * Deletes the journal lines dated before a chosen day, after a backup, and records the deletion in
 * the audit log. StergeNoteVechi leads the user through it and hands the work to deleteOldLines,
 * which checks, backs up and deletes within one transaction. Both the early check and the final
 * one go through deletionPlan, where an empty refusal means the deletion may run. The checks, the
 * count and the deletion all take their condition from goneLines, so they agree on which lines go.
 */
#include "journal/BulkDeletion.h"

#include <QStringList>

#include "controls/AfiseazaMesaj.h"
#include "data/Backup.h"
#include "data/BackupFolder.h"
#include "data/JournalTotals.h"
#include "data/LoginState.h"
#include "data/PartnerDocuments.h"
#include "data/PostingChecks.h"
#include "journal/AuditLog.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace journal {

namespace {

// The lines dated before the day and not on the kept day (any day for an invalid kept day):
// the condition and its values.
struct GoneLines {
    // Holds only terms joined by AND, so yearNotReopened can append another without brackets. The
    // values must stay in the order of the question marks.
    QString where;
    platform::db::Params params;
};
// With day 15.03.2023 and kept 01.01.2023, the lines of 1 January stay and the others before 15
// March go. When the kept day is the day itself or later, the first term already spares it. A line
// without a date matches neither form.
GoneLines goneLines(const QDate& day, const QDate& kept) {
    if (!kept.isValid() || kept >= day) return {QStringLiteral("DATAINR < ?"), {day}};
    return {QStringLiteral("DATAINR < ? AND NOT (DATAINR >= ? AND DATAINR < ?)"),
            {day, kept, kept.addDays(1)}};
}

// Judges the settlement groups that keep lines without those that go, as a deleted note's are
// (data::RejudecaGrupuriLinii, which leaves out a family all of whose lines go).
void judgeGroupsThatStay(platform::db::Connection& connection, const GoneLines& gone) {
    data::RejudecaGrupuriLinii(connection, gone.where, gone.params, data::NotaJudecata::Pleaca);
}

}  // namespace

// The groups are judged first, while the lines that go are still in the table for the condition to
// find. The single commit at the end covers the judging, the deletion and the remade totals.
long deleteLinesBefore(platform::db::Connection& connection, const QDate& day, const QDate& kept) {
    platform::db::Transaction savepoint(connection);
    judgeGroupsThatStay(connection, goneLines(day, kept));
    const auto [gone, params] = goneLines(day, kept);
    const long count = static_cast<long>(
        connection.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE ") + gone, params)
            .toDouble());
    const double all =
        connection.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toDouble();
    // Past a quarter of the lines, writing again those that stay costs less than seeking each
    // deleted one in every index and totals table.
    if (count * 4 <= all) {
        // 100 lines out of 400 are deleted here; 101 out of 400 take the other branch.
        connection.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE ") + gone, params);
    } else {
        // The names are read from the database and the same list serves both copies, so each value
        // returns to its own column.
        QStringList columns;
        for (const platform::db::ColumnInfo& c : connection.columns(QStringLiteral("Vu_LINII")))
            columns << c.name;
        const QString list = columns.join(QStringLiteral(", "));
        // A temporary table lives as long as its connection, so one left from an earlier run would
        // make the CREATE fail.
        connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.LiniiPastrate"));
        // In SQL a comparison with NULL is neither true nor false, so NOT alone would lose the
        // undated lines, which the plain DELETE leaves in place. The rowid is saved under a name
        // of its own.
        connection.execute(
            QStringLiteral("CREATE TEMP TABLE LiniiPastrate AS SELECT rowid AS RANDID, %1 "
                           "FROM Vu_LINII WHERE DATAINR IS NULL OR NOT (%2)")
                .arg(list, gone),
            params);
        // Without the totals' triggers the table is emptied whole rather than row by row, and
        // the totals are made again from the lines that stay.
        data::remakeJournalTotals(connection, QStringLiteral("main"), [&] {
            connection.execute(QStringLiteral("DELETE FROM Vu_LINII"));
            // Writing the saved rowid back keeps each line's number; without it SQLite would
            // number the lines afresh.
            connection.execute(QStringLiteral("INSERT INTO Vu_LINII (rowid, %1) SELECT RANDID, "
                                              "%1 FROM temp.LiniiPastrate")
                                   .arg(list));
        });
        connection.execute(QStringLiteral("DROP TABLE temp.LiniiPastrate"));
    }
    savepoint.commit();
    return count;
}

// Returns the date of the earliest line that would go from a closed month, or an invalid date when
// there is none. The dates come in ascending order, so comparing with the previous month is enough
// to ask once per month: lines on 3 January, 9 January and 2 February lead to two questions.
QDate firstClosedMonthBefore(platform::db::Connection& connection, const QDate& day,
                             const QDate& kept) {
    const auto [gone, params] = goneLines(day, kept);
    QDate month;
    for (platform::db::Recordset days =
             connection.query(QStringLiteral("SELECT DISTINCT DATAINR FROM Vu_LINII WHERE ") +
                                  gone + QStringLiteral(" ORDER BY DATAINR"),
                              params);
         !days.eof(); days.moveNext()) {
        const QDate line = days.value(0).toDate();
        if (month.isValid() && line.year() == month.year() && line.month() == month.month())
            continue;
        month = line;
        if (data::EsteLunaInchisa(connection, month)) return month;
    }
    return {};
}

QString closedMonthRefusal(const QDate& month, const QDate& day) {
    return QStringLiteral(
               "Luna %1 este inchisa. Notele contabile dinaintea datei de %2 nu pot fi "
               "sterse.")
        .arg(month.toString(QStringLiteral("MM.yyyy")), platform::formatDate(day));
}

// Gives the first day of the fiscal year that holds the day. With years starting on 01.07.2024,
// the day 15.03.2022 first gives 01.07.2022, which is later than the day, so the result is
// 01.07.2021; 10.09.2022 gives 01.07.2022 directly.
QDate openingDayOf(const QDate& day, const QDate& yearStart) {
    QDate first = yearStart.addYears(day.year() - yearStart.year());
    if (first > day) first = first.addYears(-1);
    return first;
}

QString openYearRefusal(const QDate& day, const QDate& yearStart) {
    // The first day of the open year is itself allowed, because only lines strictly before the day
    // go.
    if (day <= yearStart) return {};
    return QStringLiteral(
               "Data %1 este in exercitiul deschis, inceput la %2: soldurile notelor sterse nu "
               "s-ar mai regasi in exercitiu. Se pot sterge doar notele contabile dinaintea "
               "datei de %2.")
        .arg(platform::formatDate(day), platform::formatDate(yearStart));
}

// Returns the first day of the year that still needs its opening note, or an invalid date when
// nothing would be lost. The kept day must be an anniversary of yearStart, as openingDayOf gives
// it, for the backward walk to reach it.
QDate yearNotReopened(platform::db::Connection& connection, const QDate& day, const QDate& kept,
                      const QDate& yearStart) {
    auto [gone, params] = goneLines(day, kept);
    // The latest year, from the one that holds the day to the open one, with its opening note:
    // the lines before its first day are carried.
    for (QDate first = yearStart; first >= kept; first = first.addYears(-1)) {
        if (connection
                .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Vu_LINII WHERE DATAINR >= ? "
                                       "AND DATAINR < ? AND ") +
                            data::reopeningLineSql() + QLatin1Char(')'),
                        {first, first.addDays(1)})
                .toInt() != 0) {
            // Lines before this opening note need no further proof, so only those from its first
            // day on are still searched.
            gone += QStringLiteral(" AND DATAINR >= ?");
            params.push_back(first);
            break;
        }
    }
    const platform::db::Recordset last =
        connection.query(QStringLiteral("SELECT DATAINR FROM Vu_LINII WHERE ") + gone +
                             QStringLiteral(" ORDER BY DATAINR DESC LIMIT 1"),
                         params);
    if (last.eof()) return {};
    // If the latest uncarried line is dated 20.11.2023 and years start on 1 January, its own year
    // begins on 01.01.2023 and the year to reopen is the one from 01.01.2024.
    return openingDayOf(last.value(0).toDate(), yearStart).addYears(1);
}

QString notReopenedRefusal(const QDate& yearStart) {
    return QStringLiteral(
               "Exercitiul inceput la %1 nu a fost redeschis: fara nota lui de redeschidere "
               "(documentul REDESCHIDERE din %1), soldurile notelor contabile sterse s-ar pierde. "
               "Redeschideti intai exercitiul (\"Redeschidere\"). Se pot sterge doar notele "
               "contabile dinaintea primei zile a unui exercitiu redeschis.")
        .arg(platform::formatDate(yearStart));
}

QString nothingBeforeMessage(const QDate& day) {
    return QStringLiteral("Nu exista note contabile dinaintea datei de %1. Nu s-a sters nimic.")
        .arg(platform::formatDate(day));
}

namespace {

// The day whose lines stay with the deletion's year, and why the deletion cannot run.
struct DeletionPlan {
    QDate kept;
    QString refusal;
};

// The checks run in a fixed order and the first refusal wins. The open year comes first, as it
// needs no search of the lines.
DeletionPlan deletionPlan(platform::db::Connection& connection, const QDate& day) {
    const QDate yearStart = data::readFiscalDates(connection).yearStart;
    DeletionPlan plan{openingDayOf(day, yearStart), openYearRefusal(day, yearStart)};
    if (!plan.refusal.isEmpty()) return plan;
    const QDate closed = firstClosedMonthBefore(connection, day, plan.kept);
    if (closed.isValid()) {
        plan.refusal = closedMonthRefusal(closed, day);
        return plan;
    }
    const QDate notReopened = yearNotReopened(connection, day, plan.kept, yearStart);
    if (notReopened.isValid()) {
        plan.refusal = notReopenedRefusal(notReopened);
        return plan;
    }
    // When no line would go, the two searches above find nothing either, so that case arrives here
    // and gets its own message.
    const auto [gone, params] = goneLines(day, plan.kept);
    if (connection
            .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Vu_LINII WHERE ") + gone +
                        QLatin1Char(')'),
                    params)
            .toInt() == 0)
        plan.refusal = nothingBeforeMessage(day);
    return plan;
}

// Shows the refusal of a deletion, when there is one.
bool refusedDeletion(const QString& refusal) {
    if (refusal.isEmpty()) return false;
    controls::AfiseazaMesaj(refusal, platform::kMsgInformation);
    return true;
}

}  // namespace

QString bulkDeletionRefusal(platform::db::Connection& connection, const QDate& day) {
    return deletionPlan(connection, day).refusal;
}

// The plan is made again inside the transaction that deletes, because the data may have changed
// since the user was asked. A refusal returns before the backup and without a commit.
BulkDeletionResult deleteOldLines(platform::db::Connection& connection, const QDate& day,
                                  const std::function<void()>& backup) {
    platform::db::Transaction transaction(connection);
    BulkDeletionResult result;
    const DeletionPlan plan = deletionPlan(connection, day);
    result.refusal = plan.refusal;
    if (!result.refusal.isEmpty()) return result;
    // Must come before the deletion, so that the copy still has the old lines; if it throws, no
    // line has been deleted yet.
    backup();
    result.count = deleteLinesBefore(connection, day, plan.kept);
    transaction.commit();
    return result;
}

QString bulkDeletionAuditLine(const QDateTime& moment, const QString& user, long count,
                              const QDate& day) {
    // The text ends in a blank and auditNumber adds one for the sign, so a count of 120 follows
    // two blanks.
    return auditLinePrefix(moment, user) + QStringLiteral("_Stergere ") + auditNumber(count) +
           QStringLiteral(" Note Contabile pana la data de ") + platform::formatDate(day);
}

// Returns true only when the deletion, its audit line and the closing message have all gone
// through. The variable line marks the step reached, from 10 for the checks to 50 for the last
// message, and goes into the error report.
bool StergeNoteVechi(const QDate& day) {
    int line = 10;
    try {
        QString refusal;
        {
            platform::db::Connection company(
                platform::db::pathFromConnectionString(data::StrConexiune));
            // The read transaction lets the several queries of the check see one state of the
            // data. The block closes it and the connection before the question, so neither is held
            // while the user thinks.
            const platform::db::Transaction snapshot(company,
                                                     platform::db::Transaction::Mode::Read);
            refusal = bulkDeletionRefusal(company, day);
        }
        if (refusedDeletion(refusal)) return false;
        if (controls::AfiseazaMesaj(QStringLiteral("Sigur doriti sa stergeti notele contabile?"),
                                    platform::kMsgYesNo + platform::kMsgExclamation +
                                        platform::kMsgDefaultButton2) != platform::kAnswerYes)
            return false;
        line = 20;
        const QString folder = data::makeBackupFolder();
        line = 30;
        BulkDeletionResult deleted;
        {
            const platform::WaitCursor wait;
            platform::db::Connection company(
                platform::db::pathFromConnectionString(data::StrConexiune));
            deleted = deleteOldLines(company, day, [&folder] {
                data::CopiazaBazaDate(folder + data::GetNumeFisierSalvare());
            });
        }
        // Reached with a refusal when the second check found something the first did not; the wait
        // cursor's block has ended before the message shows.
        if (refusedDeletion(deleted.refusal)) return false;
        line = 40;
        try {
            appendAuditLine(bulkDeletionAuditLine(QDateTime::currentDateTime(),
                                                  data::NumeUtilizator, deleted.count, day));
        } catch (const platform::Error& e) {
            // The deletion is already committed at this point, so the error is raised again with a
            // text saying that the lines are gone and only the log entry failed. The function then
            // returns false.
            throw platform::Error(e.number(),
                                  QStringLiteral("Notele contabile dinaintea datei de %1 au fost "
                                                 "sterse, dar linia lor nu a fost scrisa in "
                                                 "jurnalul Dureska.txt: ")
                                          .arg(platform::formatDate(day)) +
                                      e.description(),
                                  e.source());
        }
        line = 50;
        controls::AfiseazaMesaj(QStringLiteral("Stergere cu succes! In directorul: ") +
                                    data::backupFolder() +
                                    QStringLiteral(" se afla o versiune salvata a bazei de date "),
                                platform::kMsgInformation);
        return true;
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdOk_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("frmStergereNote"), line);
        return false;
    }
}

}  // namespace journal
