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
                                        QDate(2026, luna, 1), QDate(2026, luna, 28),
                                        data::MachetaJurnal::Omf1372);
    EXPECT_EQ(rows(db, QStringLiteral("SELECT UTILIZATOR, JURNAL, DELA FROM vu_RulariJurnaleTVA")),
              QStringList{"ana|V|2026-02-01"});
}

// A file of the revision before the runs' layout gets the column; a record made before keeps its
// period and reads no layout.
TEST(JournalRunsUpgrade, AnOlderRecordHasNoLayout) {
    UpgradeFolder folder;
    platform::db::Connection& db = folder.company();
    db.execute(QStringLiteral(
        "DROP TABLE vu_RulariJurnaleTVA;"
        "CREATE TABLE vu_RulariJurnaleTVA (UTILIZATOR TEXT(10) COLLATE RO_NOCASE NOT NULL,"
        " JURNAL TEXT(1) NOT NULL, DELA DATE NOT NULL, PANALA DATE NOT NULL,"
        " NRRULARE INTEGER NOT NULL, PRIMARY KEY (UTILIZATOR, JURNAL));"
        "INSERT INTO vu_RulariJurnaleTVA VALUES ('ana', 'C', '2026-05-01', '2026-05-31', 1);"
        "UPDATE Vu_Info SET VERSIUNE = 24"));
    ASSERT_TRUE(shell::clsCompareBD().ComparaBazeDate());

    const auto vechi = data::rulareJurnal(db, QStringLiteral("ana"), data::JurnalTva::Cumparari);
    ASSERT_TRUE(vechi);
    EXPECT_EQ(vechi->panaLa, QDate(2026, 5, 31));
    EXPECT_FALSE(vechi->macheta);
    data::inregistreazaRulareJurnal(db, QStringLiteral("ana"), data::JurnalTva::Vanzari,
                                    QDate(2026, 5, 1), QDate(2026, 5, 31),
                                    data::MachetaJurnal::Incasare);
    EXPECT_EQ(data::rulareJurnal(db, QStringLiteral("ana"), data::JurnalTva::Vanzari)->macheta,
              data::MachetaJurnal::Incasare);
}
