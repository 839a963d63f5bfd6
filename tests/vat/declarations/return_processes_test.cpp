#include <gtest/gtest.h>

#include <stdexcept>

#include "support/ChildProcess.h"
#include "vat/declarations/ReturnFixture.h"
#include "vat/declarations/ReturnRun.h"

using return_test::ReturnCompany;
namespace d = vat::declarations;

// Four instances compute at once, three times each, two for "ana" (March) and two for "DAN" (the
// quarter to March): each user ends with his own 37 rows and his own return. Few runs, so that
// no instance waits for the others longer than the busy timeout on a loaded machine.
TEST(ReturnProcesses, TwoUsersComputingAtOnceKeepTheirOwnRows) {
    ReturnCompany f;
    f.linie(QStringLiteral("4427"), QStringLiteral("2024-02-10"), 0, 950);
    f.linie(QStringLiteral("4427"), QStringLiteral("2024-03-10"), 0, 1900);
    f.db.close();
    ASSERT_EQ(platform::db::openHandleCount(), 0);

    const auto calculeaza = [&](int instance) {
        platform::db::Connection db(f.company.path());
        d::CerereDecont c = ReturnCompany::cerere();
        if (instance % 2) {
            c.utilizator = QStringLiteral("DAN");
            c.trimestrial = true;
        }
        for (int run = 0; run < 3; ++run) {
            const d::RezultatDecont r = d::calculeazaDecont(db, c);
            for (const auto& e : {r.eroareRulare, r.eroareCalcul, r.actualizare.eroare})
                if (e) throw std::runtime_error(e->description().toStdString());
        }
    };
    EXPECT_EQ(testsupport::allAtOnce(4, calculeaza), std::vector<int>({0, 0, 0, 0}));

    f.db.open(f.company.path());
    EXPECT_EQ(f.db.scalar(QStringLiteral("SELECT group_concat(n, ' ') FROM (SELECT COUNT(*) || "
                                         "USERNAME AS n FROM VU_LTVA GROUP BY USERNAME "
                                         "ORDER BY USERNAME)"))
                  .toText(),
              QStringLiteral("37ana 37DAN"));
    EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("TVA")).toDouble(), 1900);
    EXPECT_DOUBLE_EQ(f.celula(6, QStringLiteral("TVA"), QStringLiteral("DAN")).toDouble(), 2850);
    EXPECT_DOUBLE_EQ(f.celula(31, QStringLiteral("TVA"), QStringLiteral("DAN")).toDouble(), 2850);
}
