/*
 * Writes a reversal as one INSERT ... SELECT from the journal table into itself. The column list
 * comes from the table's schema at run time and reversedValue gives the expression for each
 * column, so a column it does not name is copied unchanged. The settlement groups and the note
 * checks then run on the new number, and the commit comes last.
 */
#include "journal/Reversal.h"

#include <QStringList>

#include "data/PartnerDocuments.h"
#include "journal/NoteChecks.h"
#include "journal/NoteNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Handle.h"
#include "platform/db/Transaction.h"

namespace journal {

namespace {

// The expression that fills `column` of a reversal line; ? placeholders in the order NDI,
// DATAINR, DOC.
QString reversedValue(const QString& column, TipStornare kind) {
    const auto is = [&column](const char* name) {
        return column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    const bool red = kind == TipStornare::Rosu;
    // Numbered placeholders bind by number, so the schema may list the columns in any order.
    if (is("NDI")) return QStringLiteral("?1");
    if (is("DATAINR")) return QStringLiteral("?2");
    if (is("DOC")) return QStringLiteral("?3");
    if (is("EXPL")) return QStringLiteral("'STORNO'");
    if (is("LITM")) return QStringLiteral("NULL");
    // DEBIT 100 with CREDIT 0 becomes -100 and 0 in red, 0 and 100 in black.
    if (is("DEBIT")) return red ? QStringLiteral("-DEBIT") : QStringLiteral("CREDIT");
    if (is("CREDIT")) return red ? QStringLiteral("-CREDIT") : QStringLiteral("DEBIT");
    if (is("DEVDEBIT")) return red ? QStringLiteral("-DEVDEBIT") : QStringLiteral("DEVCREDIT");
    if (is("DEVCREDIT")) return red ? QStringLiteral("-DEVCREDIT") : QStringLiteral("DEVDEBIT");
    return platform::db::quoteIdentifier(column);
}

}  // namespace

QString reversalRefusal(const QString& doc, std::optional<TipStornare> kind) {
    if (doc.trimmed().isEmpty()) return QStringLiteral("Va rugam introduceti numar document !");
    if (!kind) return QStringLiteral("Va rugam alegeti tipul stornarii !");
    return QString();
}

QString missingNoteMessage(long ndi) {
    return QStringLiteral("Nota contabila cu NDI = %1 nu mai exista !").arg(ndi);
}

QString reversalErrorTitle(TipStornare kind) {
    return kind == TipStornare::Rosu ? QStringLiteral("Stornare rosu")
                                     : QStringLiteral("Stornare negru");
}

long StornareNota(platform::db::Connection& connection, long ndi, const QDate& day,
                  const QString& doc, TipStornare kind) {
    platform::db::Transaction transaction(connection);
    if (connection.scalar(QStringLiteral("SELECT 1 FROM Vu_LINII WHERE NDI = ? LIMIT 1"), {ndi})
            .isNull())
        return 0;
    const long next = UrmatoareaNota(connection);
    QStringList columns;
    QStringList values;
    for (const auto& column : connection.columns(QStringLiteral("Vu_LINII"))) {
        // Both lists grow in the same pass, which keeps each expression opposite its column.
        columns << platform::db::quoteIdentifier(column.name);
        values << reversedValue(column.name, kind);
    }
    // rowid settles the order of lines that share an NRLINIE.
    connection.execute(
        QStringLiteral("INSERT INTO Vu_LINII (%1) SELECT %2 FROM Vu_LINII "
                       "WHERE NDI = ?4 ORDER BY NRLINIE, rowid")
            .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
        {next, day, doc.trimmed(), ndi});
    // Needs the new lines in the table, so it follows the insert.
    data::RejudecaGrupuriNota(connection, next, data::NotaJudecata::Scrisa);
    VerificaNotaPostata(connection, next);
    transaction.commit();
    return next;
}

}  // namespace journal
