/*
 * Checks that opening the declaration from several instances at the same moment neither doubles
 * nor loses rows. One connection prepares the table and closes, the instances then work each on a
 * connection of its own, and a last one counts what they left.
 */
#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "support/ChildProcess.h"
#include "support/LockRefusals.h"
#include "support/TempCompany.h"
#include "vat/declarations/DeclarationRows.h"

using platform::db::Connection;
namespace d = vat::declarations;

// Four instances open the declaration at once, two per user, on 15 payment rows: each user has
// his 34 lines once and the table its 16 payment rows once.
TEST(DeclarationProcesses, InstancesOpeningAtOnceLeave34LinesPerUserAnd16Payments) {
    testsupport::TempCompany company;
    {
        Connection db(company.path());
        d::asiguraPlati(db, false);
        // A table of 15 rows is rebuilt on opening, so the instances have a rebuild to compete
        // for.
        db.execute(QStringLiteral("DELETE FROM VU_tmp_IMPOZIT WHERE \"Index\" = 16"));
    }
    // The block above ends the first connection, so no handle is open when the instances start.
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    EXPECT_EQ(testsupport::allAtOnce(
                  4,
                  [&](int instance) {
                      Connection db(company.path());
                      const QString user =
                          instance % 2 ? QStringLiteral("ana") : QStringLiteral("DAN");
                      testsupport::againWhenLocked([&] { d::asiguraSume(db, user); });
                      testsupport::againWhenLocked([&] { d::asiguraPlati(db, false); });
                  }),
              std::vector<int>({0, 0, 0, 0}));

    Connection db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(n, ' ') FROM (SELECT COUNT(*) || "
                                       "USERNAME AS n FROM VU_LDECIMP GROUP BY USERNAME "
                                       "ORDER BY USERNAME)"))
                  .toText(),
              QStringLiteral("34ana 34DAN"));
    // Equal counts with and without DISTINCT mean that no row number occurs twice.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(DISTINCT \"Index\") || '/' || COUNT(*) "
                                       "FROM VU_tmp_IMPOZIT"))
                  .toText(),
              QStringLiteral("16/16"));
}
