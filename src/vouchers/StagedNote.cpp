/*
 * Writes prepared lines and a matching header into the user's work tables, as if the user had
 * typed them, ready for the normal posting. Lines and header share one transaction.
 */
#include "vouchers/StagedNote.h"

#include "data/DocumentHeader.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "vouchers/HeaderRow.h"

namespace vouchers {

namespace {

platform::Variant textOrNull(const QString& text) {
    return text.isEmpty() ? platform::Variant::null() : platform::Variant(text);
}

}  // namespace

void stageNote(platform::db::Connection& db, const QString& utilizator,
               const std::vector<StagedLine>& lines, const QString& doc, const QDate& dataDoc) {
    platform::db::Transaction transaction(db);
    // Lines are only added: rows the user already has stay, and the line numbers are taken as the
    // caller gives them.
    for (const StagedLine& line : lines)
        db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, EXPL, PLATA, INCASARE, "
                                  "UserName, TERT, NUMETERT, MARCA) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {line.nrLinie, line.cont, line.expl, line.plata, line.incasare, utilizator,
                    line.tert, textOrNull(line.numeTert), textOrNull(line.marca)});
    // The header is stored even when there are no lines.
    data::CampuriAntet antet;
    antet.lei = true;
    antet.curs = QStringLiteral("0");
    antet.doc = doc;
    antet.jurnal = QStringLiteral("OD");
    antet.dataInr = dataDoc;
    SalvareDiv2(db, utilizator, antet);
    transaction.commit();
}

}  // namespace vouchers
