#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace platform::db {
class Connection;
}

// Deleting one note of the journal, as the entries browser's "Stergere" does.
namespace journal {

// What the deletion reads of the browser's current row.
struct RandCurent {
    long ndi = 0;  // 0 when the row has no note number
    QDate dataInr;
    QString prov;
    QString jurnal;
    QString doc;
};

// A refusal and the message-box icon it is shown with; an empty text when nothing refuses.
struct Refusal {
    QString text;
    int icon = 0;
};

// The refusal of deleting the row's note, checked before the question: its month is closed
// ("... Nu poate fi stearsa.", information icon), or it comes from stock management, PROV "G"
// ("Nu puteti sterge documentul pentru ca provine din gestiune", exclamation icon).
Refusal deleteRefusal(const RandCurent& row, bool monthClosed);

// "Sigur doriti sa stergeti documentul <ndi> ?", asked with Yes and No and no icon.
QString deleteQuestion(long ndi);

// Deletes every line of note `ndi` in one write transaction on `connection`, after judging again
// without them the settlement groups its lines touched (data::RejudecaGrupuriNota): what the
// note settled, a reversal included, opens again, and what it kept open may now be settled. False,
// with nothing changed, when a line of the note lies in a closed month, read under the
// transaction's write lock. Errors go to the caller, with nothing changed.
bool deleteNote(platform::db::Connection& connection, long ndi);

// The audit-log line of a deleted note: "dd.MM.yyyy_HH:mm:ss_<user>_Stergere NDI <ndi>_<jurnal>_
// <doc>", one blank before the number.
QString deletionAuditLine(const QDateTime& moment, const QString& user, long ndi,
                          const QString& jurnal, const QString& doc);

// The browser's "Stergere" on its current row: the refusals, the question, deleteNote on the
// company file, then the audit line (user NumeUtilizator). Shows every message itself; an error
// is reported in the standard form naming cmdDelete_Click of frmLinii: before the commit nothing
// is changed and nothing logged; an audit line that cannot be written after it is reported as
// such, the note deleted. True when the note was deleted: the browser then searches again.
bool StergeNotaCurenta(const RandCurent& row);

}  // namespace journal
