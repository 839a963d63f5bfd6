/*
 * Finds whether a bank statement has already been posted and words the warning about it. The
 * lookup goes from the journal to its account, then from the account, day and document number to a
 * note.
 */
#include "documents/bank/RepeatedStatement.h"

#include "data/PostingChecks.h"
#include "platform/Format.h"
#include "platform/db/Connection.h"

namespace bank {

std::optional<ExtrasPostat> extrasPostat(platform::db::Connection& db, const AntetPostare& antet) {
    const platform::db::Recordset jurnal =
        db.query(QStringLiteral("SELECT CONT FROM Vu_JUR WHERE COD = ?"), {antet.jurnal});
    const QString cont = jurnal.eof() ? QString() : jurnal.value(0).textOrEmpty();
    if (data::faraCont(cont)) return std::nullopt;
    // The day is a half-open range, so 5 March takes in an entry at 14:30 that day but none at
    // midnight on 6 March.
    const platform::db::Recordset nota =
        db.query(QStringLiteral("SELECT min(NDI) FROM Vu_LINII WHERE CONT = ? AND DATAINR >= ? AND "
                                "DATAINR < ? AND trim(DOC) = ? COLLATE NOCASE"),
                 {cont, antet.data, antet.data.addDays(1), antet.doc.trimmed()});
    // An aggregate without GROUP BY yields one row even when no line matches, so the test is for
    // null rather than eof.
    if (nota.value(0).isNull()) return std::nullopt;
    return ExtrasPostat{nota.value(0).toInt(), cont.trimmed()};
}

QString intrebareExtrasRepetat(platform::db::Connection& db, const AntetPostare& antet) {
    const std::optional<ExtrasPostat> extras = extrasPostat(db, antet);
    if (!extras) return {};
    return QStringLiteral(
               "Documentul %1 din %2 al contului %3 este deja inregistrat in nota %4 !\n"
               "Doriti sa il inregistrati din nou ?")
        .arg(antet.doc.trimmed(), platform::formatDate(antet.data), extras->cont,
             QString::number(extras->nota));
}

}  // namespace bank
