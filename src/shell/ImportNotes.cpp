/*
 * Two queries over tmp_Linii each gather the numbers of the faulty notes and word them as one
 * refusal, or as an empty text when nothing is found. The exported function runs both checks and
 * keeps the texts that are not empty, so a file failing both gets both refusals. Nothing is
 * written here, but the work tables must already be filled on the connection passed in.
 */
#include "shell/ImportNotes.h"

#include <map>
#include <set>

#include "data/PostingChecks.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace shell::importnotes {

namespace {

const QString kRefusal = QStringLiteral("Nu am putut importa: ");

// The set holds each note once and in ascending order, so notes found as 12, 3, 12 read "3, 12".
QString numbers(const std::set<qint64>& notes) {
    QStringList texts;
    for (qint64 note : notes) texts << QString::number(note);
    return texts.join(QStringLiteral(", "));
}

// total() gives 0.0 where sum() would give null, so a note whose CREDIT is null on all its lines
// is still compared, say 100 against 0, and refused.
QString unbalancedNotes(platform::db::Connection& db) {
    std::set<qint64> notes;
    for (platform::db::Recordset totals = db.query(
             QStringLiteral("SELECT NDI, total(DEBIT), total(CREDIT) FROM tmp_Linii GROUP BY NDI"));
         !totals.eof(); totals.moveNext())
        if (!data::diferentaNula(totals.value(1).toDouble() - totals.value(2).toDouble()))
            notes.insert(totals.value(0).toInt64());
    if (notes.empty()) return QString();
    return kRefusal + QStringLiteral("Total DEBIT nu este egal cu Total CREDIT in notele ") +
           numbers(notes);
}

// The nulls are kept out of the associations because a null in a NOT IN list makes the test null
// instead of true, and no line would then be reported.
QString unknownPartners(platform::db::Connection& db, const QString& codSucursala) {
    std::map<qint64, std::set<qint64>> notesOfPartner;
    for (platform::db::Recordset lines = db.query(
             QStringLiteral("SELECT DISTINCT l.TERT, l.NDI FROM tmp_Linii l WHERE l.TERT IS NOT "
                            "NULL AND l.TERT NOT IN (SELECT t.COD FROM tmp_Ter t) AND l.TERT NOT "
                            "IN (SELECT a.ID_TertSucursala FROM \"Terti - Asocieri CS\" a WHERE "
                            "a.CodSucursala = ? AND a.ID_TertSucursala IS NOT NULL)"),
             {codSucursala});
         !lines.eof(); lines.moveNext())
        notesOfPartner[lines.value(0).toInt64()].insert(lines.value(1).toInt64());
    if (notesOfPartner.empty()) return QString();
    QStringList partners;
    // Partner 7 on notes 3 and 5 reads "7 (notele 3, 5)", on note 3 alone "7 (nota 3)".
    for (const auto& [partner, notes] : notesOfPartner)
        partners << QStringLiteral("%1 (%2 %3)")
                        .arg(partner)
                        .arg(notes.size() == 1 ? QStringLiteral("nota") : QStringLiteral("notele"),
                             numbers(notes));
    return kRefusal +
           QStringLiteral("tertii acestor linii lipsesc din tabela Terti a fisierului: ") +
           partners.join(QStringLiteral(", "));
}

}  // namespace

QStringList refusals(platform::db::Connection& db, const QString& codSucursala) {
    QStringList found;
    // Both checks run before the loop starts, and the list fixes the order of the refusals: totals
    // first, then partners.
    for (const QString& refusal : {unbalancedNotes(db), unknownPartners(db, codSucursala)})
        if (!refusal.isEmpty()) found << refusal;
    return found;
}

}  // namespace shell::importnotes
