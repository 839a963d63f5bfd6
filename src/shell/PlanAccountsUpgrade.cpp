/*
 * Adds the template's missing accounts to the company's plan tables, one INSERT per plan kind,
 * with the table names taken from planTable.
 */
#include "shell/PlanAccountsUpgrade.h"

#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"
#include "shell/PlanConturi.h"

namespace shell {

void addTemplatePlanAccounts(platform::db::Connection& db, const QString& templateSchema) {
    using platform::db::findTable;
    using platform::db::qualifiedName;
    const QString main = QStringLiteral("main");
    for (const int kind : {kPlanGeneral, kPlanBugetar, kPlanObstesc}) {
        const QString companyTable = findTable(db, main, planTable(kind));
        const QString templateTable = findTable(db, templateSchema, planTable(kind));
        if (companyTable.isEmpty() || templateTable.isEmpty()) continue;
        // SQL cannot bind a table name as a parameter, so the qualified name goes into the
        // statement text.
        const QString company = qualifiedName(main, companyTable);
        // Only codes are compared: an account present in both keeps the company's title.
        db.execute(QStringLiteral("INSERT INTO %1 (Cont, Titlu) SELECT t.Cont, t.Titlu FROM %2 t "
                                  "WHERE NOT EXISTS (SELECT 1 FROM %1 c WHERE c.Cont = t.Cont)")
                       .arg(company, qualifiedName(templateSchema, templateTable)));
    }
}

}  // namespace shell
