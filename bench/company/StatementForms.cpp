/*
 * Clears forms 10 and 20 with everything linked to their rows, then seeds both again from the CSV
 * files in the folder fixed at compile time by DURESKA_STATEMENT_FORMS.
 */
#include "StatementForms.h"

#include "platform/db/Connection.h"
#include "statements/Seed.h"

namespace bench {

void seedStatementForms(platform::db::Connection& connection) {
    const QString rows = QStringLiteral("(SELECT ID_Row FROM VU_FROW WHERE CODE IN (10, 20))");
    // The order matters: the three link tables find their rows through VU_FROW, so they must be
    // emptied before its rows are deleted.
    for (const QString& statement :
         {QStringLiteral("DELETE FROM \"Randuri - Conturi\" WHERE ID_ParentROW IN ") + rows,
          QStringLiteral("DELETE FROM \"Randuri - Randuri\" WHERE ID_ParentROW IN ") + rows,
          QStringLiteral("DELETE FROM \"Randuri - Perechi\" WHERE ID_RowUnu IN ") + rows,
          QStringLiteral("DELETE FROM VU_FORML WHERE CODE IN (10, 20)"),
          QStringLiteral("DELETE FROM VU_FROW WHERE CODE IN (10, 20)"),
          QStringLiteral("DELETE FROM VU_FLST WHERE CODE IN (10, 20)")})
        connection.execute(statement);
    const QString folder = QStringLiteral(DURESKA_STATEMENT_FORMS);
    statements::seedForm(connection, folder + QStringLiteral("/bilant-f10.csv"));
    statements::seedForm(connection, folder + QStringLiteral("/profit-pierdere-f20.csv"));
}

}  // namespace bench
