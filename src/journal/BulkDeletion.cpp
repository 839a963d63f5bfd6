#include "journal/BulkDeletion.h"

#include <QStringList>

#include "controls/AfiseazaMesaj.h"
#include "data/Backup.h"
#include "data/BackupFolder.h"
#include "data/JournalTotals.h"
#include "data/LoginState.h"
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

long deleteLinesBefore(platform::db::Connection& connection, const QDate& day) {
    platform::db::Transaction savepoint(connection);
    const long count = static_cast<long>(
        connection.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DATAINR < ?"), {day})
            .toDouble());
    const double all =
        connection.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toDouble();
    // Past a quarter of the lines, writing again those that stay costs less than seeking each
    // deleted one in every index and totals table.
    if (count * 4 <= all) {
        connection.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE DATAINR < ?"), {day});
    } else {
        QStringList columns;
        for (const platform::db::ColumnInfo& c : connection.columns(QStringLiteral("Vu_LINII")))
            columns << c.name;
        const QString list = columns.join(QStringLiteral(", "));
        connection.execute(QStringLiteral("DROP TABLE IF EXISTS temp.LiniiPastrate"));
        connection.execute(
            QStringLiteral("CREATE TEMP TABLE LiniiPastrate AS SELECT rowid AS RANDID, %1 "
                           "FROM Vu_LINII WHERE DATAINR IS NULL OR DATAINR >= ?")
                .arg(list),
            {day});
        // Without the totals' triggers the table is emptied whole rather than row by row, and
        // the totals are made again from the lines that stay.
        data::remakeJournalTotals(connection, QStringLiteral("main"), [&] {
            connection.execute(QStringLiteral("DELETE FROM Vu_LINII"));
            connection.execute(QStringLiteral("INSERT INTO Vu_LINII (rowid, %1) SELECT RANDID, "
                                              "%1 FROM temp.LiniiPastrate")
                                   .arg(list));
        });
        connection.execute(QStringLiteral("DROP TABLE temp.LiniiPastrate"));
    }
    savepoint.commit();
    return count;
}

QDate firstClosedMonthUpTo(platform::db::Connection& connection, const QDate& day) {
    QDate month;
    for (platform::db::Recordset days = connection.query(
             QStringLiteral("SELECT DISTINCT DATAINR FROM Vu_LINII WHERE DATAINR < ? "
                            "ORDER BY DATAINR"),
             {day.addDays(1)});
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
               "Luna %1 este inchisa. Notele contabile pana la data de %2 nu pot fi "
               "sterse.")
        .arg(month.toString(QStringLiteral("MM.yyyy")), platform::formatDate(day));
}

BulkDeletionResult deleteLinesUpTo(platform::db::Connection& connection, const QDate& day,
                                   const std::function<void()>& backup) {
    platform::db::Transaction transaction(connection);
    BulkDeletionResult result;
    result.closedMonth = firstClosedMonthUpTo(connection, day);
    if (result.closedMonth.isValid()) return result;
    backup();
    result.count = deleteLinesBefore(connection, day.addDays(1));
    transaction.commit();
    return result;
}

QString bulkDeletionAuditLine(const QDateTime& moment, const QString& user, long count,
                              const QDate& day) {
    return auditLinePrefix(moment, user) + QStringLiteral("_Stergere ") + auditNumber(count) +
           QStringLiteral(" Note Contabile pana la data de ") + platform::formatDate(day);
}

bool StergeNoteVechi(const QDate& day) {
    int line = 10;
    try {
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
            deleted = deleteLinesUpTo(company, day, [&folder] {
                data::CopiazaBazaDate(folder + data::GetNumeFisierSalvare());
            });
        }
        if (deleted.closedMonth.isValid()) {
            controls::AfiseazaMesaj(closedMonthRefusal(deleted.closedMonth, day),
                                    platform::kMsgInformation);
            return false;
        }
        line = 40;
        try {
            appendAuditLine(bulkDeletionAuditLine(QDateTime::currentDateTime(),
                                                  data::NumeUtilizator, deleted.count, day));
        } catch (const platform::Error& e) {
            throw platform::Error(e.number(),
                                  QStringLiteral("Notele contabile pana la data de %1 au fost "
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
