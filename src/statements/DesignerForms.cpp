/*
 * Adds and deletes statement forms and reads the lists that the designer's grid and tree show. A
 * form is one record in VU_FLST, and its rows in VU_FROW carry the same CODE. Deleting therefore
 * works from the outer links inwards, within one transaction, while the reading functions each run
 * a single query and copy or return its records.
 */
#include "statements/DesignerForms.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace statements {

using platform::Variant;

QString missingFormFields(const QString& code, const QString& name) {
    QString message;
    if (name.isEmpty()) message = QStringLiteral("Trebuie sa completati numele formularului!");
    // The name's message comes first, and the line break is added only when that message is there,
    // so a missing code alone gives a single line.
    if (code.isEmpty()) {
        if (!message.isEmpty()) message += QStringLiteral("\r\n");
        message += QStringLiteral("Trebuie sa completati codul!");
    }
    return message;
}

int addForm(platform::db::Connection& db, const QString& code, const QString& name) {
    bool whole = false;
    const qlonglong number = code.toLongLong(&whole);
    db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (?, ?)"),
               {whole ? Variant(static_cast<std::int64_t>(number)) : Variant(code), name});
    // The insert id serves as the stored code, which holds only while CODE is the table's row key.
    return static_cast<int>(db.lastInsertId());
}

void deleteForm(platform::db::Connection& db, int code) {
    // The link tables do not hold the form's code in these deletions; their records are found
    // through VU_FROW. So the three link deletions must run before the form's rows go, or this
    // subselect would be empty and the links would stay behind.
    const QString rows = QStringLiteral("(SELECT ID_Row FROM VU_FROW WHERE CODE = ?)");
    const QString deletions[] = {
        QStringLiteral("DELETE FROM \"Randuri - Randuri\" WHERE ID_ParentROW IN ") + rows,
        QStringLiteral("DELETE FROM \"Randuri - Perechi\" WHERE ID_RowUnu IN ") + rows,
        QStringLiteral("DELETE FROM \"Randuri - Conturi\" WHERE ID_ParentROW IN ") + rows,
        QStringLiteral("DELETE FROM VU_FROW WHERE CODE = ?"),
        QStringLiteral("DELETE FROM VU_FLST WHERE CODE = ?"),
    };
    platform::db::Transaction transaction(db);
    // Each statement has exactly one placeholder, the form's code; a new one must keep to that. An
    // error in one leaves the commit unreached.
    for (const QString& deletion : deletions) db.execute(deletion, {code});
    transaction.commit();
}

platform::db::Recordset formsList(platform::db::Connection& db) {
    return db.query(QStringLiteral("SELECT * FROM VU_FLST ORDER BY CODE"));
}

std::vector<FormNodeData> namedForms(platform::db::Connection& db) {
    std::vector<FormNodeData> forms;
    // Only a Null name leaves a form out; one stored as empty text is still listed.
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT CODE, FORM FROM VU_FLST WHERE FORM IS NOT NULL ORDER BY CODE"));
         !r.eof(); r.moveNext())
        forms.push_back({r.value(0).toInt(), r.value(1).toText()});
    return forms;
}

std::vector<RowNodeData> treeRows(platform::db::Connection& db) {
    std::vector<RowNodeData> rows;
    for (platform::db::Recordset r =
             db.query(QStringLiteral("SELECT CODE, ID_Row, TRow, NRow, DROW_BOLD, DROW "
                                     "FROM VU_FROW ORDER BY CODE, NRow_INT"));
         !r.eof(); r.moveNext())
        rows.push_back({r.value(0).toInt(), r.value(1).toInt64(), r.value(2), r.value(3),
                        r.value(4), r.value(5)});
    return rows;
}

}  // namespace statements
