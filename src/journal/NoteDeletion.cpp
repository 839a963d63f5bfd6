/*
 * Deletes one journal note at the user's request and logs it. StergeNotaCurenta leads: it checks
 * the row, asks, has deleteNote work in a transaction, then appends the audit line. The closed
 * month is tested twice, from the row's date before the question and on the note itself inside the
 * transaction. The log follows the commit, so a failed log line does not bring the note back.
 */
#include "journal/NoteDeletion.h"

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "data/PartnerDocuments.h"
#include "data/PostingChecks.h"
#include "journal/AuditLog.h"
#include "journal/NoteLock.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace journal {

Refusal deleteRefusal(const RandCurent& row, bool monthClosed) {
    if (monthClosed)
        return {data::closedPeriodMessage() + QStringLiteral(". Nu poate fi stearsa."),
                platform::kMsgInformation};
    if (row.prov == QLatin1String("G"))
        return {QStringLiteral("Nu puteti sterge documentul pentru ca provine din gestiune"),
                platform::kMsgExclamation};
    return {};
}

QString deleteQuestion(long ndi) {
    return QStringLiteral("Sigur doriti sa stergeti documentul %1 ?").arg(ndi);
}

bool deleteNote(platform::db::Connection& connection, long ndi) {
    platform::db::Transaction transaction(connection);
    // The month may have been closed while the question was on screen, so it is read again here;
    // returning leaves the transaction without a commit.
    if (NotaInLunaInchisa(connection, ndi)) return false;
    // Must come before the DELETE: the groups to judge are those of the note's lines, which are
    // gone afterwards.
    data::RejudecaGrupuriNota(connection, ndi, data::NotaJudecata::Pleaca);
    connection.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI = ?"), {ndi});
    transaction.commit();
    return true;
}

QString deletionAuditLine(const QDateTime& moment, const QString& user, long ndi,
                          const QString& jurnal, const QString& doc) {
    return auditLinePrefix(moment, user) + QStringLiteral("_Stergere NDI") + auditNumber(ndi) +
           QLatin1Char('_') + jurnal + QLatin1Char('_') + doc;
}

bool StergeNotaCurenta(const RandCurent& row) {
    // Marks the step reached, for the error report: 10 checks, 20 question, 30 deletion, 40 note
    // deleted and committed. The result after an error depends on it too.
    int line = 10;
    try {
        const Refusal refusal = deleteRefusal(row, data::EsteLunaInchisa(row.dataInr));
        if (!refusal.text.isEmpty()) {
            controls::AfiseazaMesaj(refusal.text, refusal.icon);
            return false;
        }
        line = 20;
        // No is the default button. The test for ndi 0 follows the answer, so a row without a note
        // number ends here with nothing deleted.
        if (controls::AfiseazaMesaj(deleteQuestion(row.ndi),
                                    platform::kMsgYesNo + platform::kMsgDefaultButton2) !=
                platform::kAnswerYes ||
            row.ndi == 0)
            return false;
        line = 30;
        {
            platform::db::Connection company(
                platform::db::pathFromConnectionString(data::StrConexiune));
            if (!deleteNote(company, row.ndi)) {
                // deleteNote returns false only for a closed month, so the refusal is built with
                // true, whatever the first check found.
                const Refusal refusal = deleteRefusal(row, true);
                controls::AfiseazaMesaj(refusal.text, refusal.icon);
                return false;
            }
        }
        line = 40;
        // The error is raised again with its number and source, the text now saying that the note
        // is already deleted.
        try {
            appendAuditLine(deletionAuditLine(QDateTime::currentDateTime(), data::NumeUtilizator,
                                              row.ndi, row.jurnal, row.doc));
        } catch (const platform::Error& e) {
            throw platform::Error(
                e.number(),
                QStringLiteral("Nota contabila cu NDI = %1 a fost stearsa, dar linia ei nu a fost "
                               "scrisa in jurnalul Dureska.txt: ")
                        .arg(row.ndi) +
                    e.description(),
                e.source());
        }
        return true;
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdDelete_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("frmLinii"), line);
        // At step 40 the deletion is already committed, so the browser must search again despite
        // the error.
        return line == 40;
    }
}

}  // namespace journal
