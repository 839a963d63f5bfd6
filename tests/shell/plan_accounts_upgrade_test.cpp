/*
 * Runs the database comparison on a company file whose three account-plan tables were edited
 * beforehand, then checks every row of each. The expected rows are worked out from the tables as
 * first found, so the test carries no copy of the template's contents.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "platform/Dialogs.h"
#include "shell/clsCompareBD.h"
#include "support/UpgradeFolder.h"

using upgradetest::rows;

// An older company file's plan tables gain the template's accounts they lack; the company's own
// rows and titles stay.
TEST(Upgrade, PlanTablesGainTheTemplatesMissingAccounts) {
    upgradetest::UpgradeFolder files;
    platform::db::Connection& db = files.company();
    const QString select = QStringLiteral("SELECT Cont, Titlu FROM %1 ORDER BY Cont");
    QMap<QString, QStringList> expected;
    for (const QString table : {"vu_pc_2006", "PLANBUG", "PLANORG"}) {
        QStringList tableRows = rows(db, select.arg(table));
        const qsizetype renamed = tableRows.indexOf(QStringLiteral("401|Furnizori"));
        ASSERT_GE(renamed, 0) << table.toStdString();
        tableRows[renamed] = QStringLiteral("401|Furnizori proprii");
        tableRows << QStringLiteral("4019|Cont propriu");
        tableRows.sort();
        expected.insert(table, tableRows);
        // Takes three accounts out of the table while the expected list keeps the rows it held for
        // them, so the comparison passes only if they are put back with their titles.
        db.execute(QStringLiteral("DELETE FROM %1 WHERE Cont IN ('4426', '4427', '462');"
                                  "UPDATE %1 SET Titlu = 'Furnizori proprii' WHERE Cont = '401';"
                                  "INSERT INTO %1 (Cont, Titlu) VALUES ('4019', 'Cont propriu')")
                       .arg(table));
    }
    platform::ScriptedResponder responder;

    ASSERT_TRUE(shell::clsCompareBD().ComparaBazeDate());
    EXPECT_TRUE(responder.requests().empty());
    for (const QString& table : expected.keys()) {
        QStringList after = rows(db, select.arg(table));
        // SQL orders by Cont alone, the expected list by the whole text: there 4019|... comes
        // before 401|..., because '9' sorts before '|'.
        after.sort();
        EXPECT_EQ(after, expected.value(table)) << table.toStdString();
    }
}
