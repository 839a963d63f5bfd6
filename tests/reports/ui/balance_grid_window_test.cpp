#include <gtest/gtest.h>

#include <QTableView>

#include "controls/ui/GridView.h"
#include "platform/db/Connection.h"
#include "reports/ui/frmBalantaTDB.h"
#include "support/TempCompany.h"

TEST(BalanceGridWindow, ShowsTheRowsItIsGiven) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    reports::frmBalantaTDB window;
    window.setTitlu(QStringLiteral("BALANTA SINTETICA"));
    window.setRecordset(db.query(QStringLiteral(
        "SELECT '101' AS Cont, 5.0 AS SinD UNION ALL SELECT '401', 7.0 ORDER BY 1")));
    EXPECT_EQ(window.TDBGrid1->table()->model()->rowCount(), 2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("BALANTA SINTETICA"));
}
