/*
 * Runs one query for the groups of open lines whose reference is written in several ways, gathers
 * its rows by group, then builds one text for each group and stores it under every spelling in it.
 * A listed document can thus be looked up by whichever spelling it carries.
 */
#include "data/ReferenceSpellings.h"

#include <QStringList>

#include "data/OpenLines.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace data {

std::map<QString, QString> noteScrieri(platform::db::Connection& db, qlonglong tert,
                                       const QString& cont) {
    // The distinct spellings of the groups that have more than one, group by group; spellings
    // compare by their very text, whatever the column's collation.
    const QString sql =
        QStringLiteral(
            "WITH Scrieri AS (SELECT DISTINCT %1 AS Ref, MARCA COLLATE BINARY AS Scriere "
            "FROM Vu_LINII WHERE TERT = ? AND CONT = ? AND %2 AND MARCA IS NOT NULL) "
            "SELECT Ref, Scriere FROM Scrieri WHERE Ref IN "
            "(SELECT Ref FROM Scrieri GROUP BY Ref HAVING count(*) > 1) ORDER BY Ref, Scriere")
            .arg(referintaGrup(), conditieLinieDeschisa());
    // Ref is the group's value and Scriere the text as written, so one entry gathers all the
    // spellings of a group, in the order the query sorts them.
    std::map<QString, QStringList> grupuri;
    for (platform::db::Recordset rs = db.query(sql, {tert, cont}); !rs.eof(); rs.moveNext())
        grupuri[rs.value(0).toText()] << rs.value(1).toText();
    std::map<QString, QString> note;
    for (const auto& [ref, scrieri] : grupuri) {
        QStringList citate;
        for (const QString& scriere : scrieri)
            citate << QLatin1Char('"') + scriere + QLatin1Char('"');
        const QString nota = QStringLiteral("reuneste ") + citate.join(QStringLiteral(", "));
        // Spellings "A1" and "a1" of one group both lead to the same note: reuneste "A1", "a1".
        for (const QString& scriere : scrieri) note[scriere] = nota;
    }
    return note;
}

}  // namespace data
