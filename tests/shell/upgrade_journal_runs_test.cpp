#include <gtest/gtest.h>

#include "data/VatJournalRuns.h"
#include "shell/clsCompareBD.h"
#include "support/UpgradeFolder.h"

using upgradetest::rows;
using upgradetest::UpgradeFolder;

// A file of the revision before the record of the journal runs gets the table, with its key:
// a user's second run of a side takes the place of the first.
TEST(JournalRunsUpgrade, AnOlderFileGetsTheRecordOfTheRuns) {
    UpgradeFolder folder;
    folder.company().execute(
        QStringLiteral("DROP TABLE vu_RulariJurnaleTVA; UPDATE Vu_Info SET VERSIUNE = 22"));
    ASSERT_TRUE(shell::clsCompareBD().ComparaBazeDate());

    platform::db::Connection& db = folder.company();
    EXPECT_EQ(rows(db, QStringLiteral("SELECT name FROM pragma_table_info('vu_RulariJurnaleTVA')"
                                      " WHERE pk > 0 ORDER BY pk")),
              (QStringList{"UTILIZATOR", "JURNAL"}));
    for (const int luna : {1, 2})
        data::inregistreazaRulareJurnal(db, QStringLiteral("ana"), data::JurnalTva::Vanzari,
                                        QDate(2026, luna, 1), QDate(2026, luna, 28));
    EXPECT_EQ(rows(db, QStringLiteral("SELECT UTILIZATOR, JURNAL, DELA FROM vu_RulariJurnaleTVA")),
              QStringList{"ana|V|2026-02-01"});
}
