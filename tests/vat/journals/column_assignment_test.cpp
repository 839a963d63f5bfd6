#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"
#include "vat/journals/ColumnAssignment.h"

using vat::Lista;

namespace {

// A document query's amounts, as its sums give them.
struct Sume {
    double totalDoc, tva, bitva, tvaNeex, bitvaNeex, cstva;
};

// 7,004.66 + 5,980.90 + 13,955.46 falls a hair short of 26,941.02 in binary.
const double kTrei = 7004.66 + 5980.90 + 13955.46;
const double kSubBan = kTrei - 26941.02;    // a hair below 0
const double kPesteBan = 26941.02 - kTrei;  // a hair above 0

}  // namespace

// The amounts a list compares decide its columns in bani: a base, a VAT or a coverage that is 0
// to the ban, or equal to the ban, counts as such.
TEST(ColumnAssignment, AmountsComparedInBani) {
    const struct {
        const char* name;
        Lista lista;
        Sume sume;
        std::vector<double> coloane;  // the first columns of the list
    } cases[] = {
        {"a base of 0 carries no VAT", Lista::A, {-190, -190, kSubBan, 0, 0, 0}, {0, 0, 0}},
        {"base and VAT equal to the total leave no rest",
         Lista::C,
         {26941.02, 0, kTrei, 0, 0, 53882.04},
         {0}},
        {"VAT only beside a base above 0", Lista::E, {-190, -190, kPesteBan, 0, 0, 0}, {0, 0}},
        {"the other rates' base of 0 leaves their VAT in the rest",
         Lista::B,
         {-1199, -190, 1000, -9, kSubBan, 0},
         {1000, 190, 0, 0, 9}},
        {"the other rates' base of 0 keeps the rest",
         Lista::F,
         {-1500, -190, 1000, 0, kSubBan, -310},
         {1000, 190, 310}},
        {"a sale's base only beside VAT not 0",
         Lista::S1,
         {1100, kSubBan, 1000, kSubBan, 100, 0},
         {0, kSubBan, 0, kSubBan}},
    };
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const QStringList expresii = vat::expresii(t.lista).mid(0, int(t.coloane.size()));
        const platform::db::Recordset r = db.query(
            QStringLiteral("SELECT %1 FROM (SELECT ?1 AS TotalDoc, ?2 AS TVA, ?3 AS BITVA,"
                           " ?4 AS TVANeEx, ?5 AS BITVANeex, ?6 AS CSTVA, '2026-03-10' AS DataInr,"
                           " 0 AS Export, 0 AS ScuDD, 0 AS SfaraDD, 0 AS ExportFaraDD, 0 AS TVANed,"
                           " 0 AS Importat)")
                .arg(expresii.join(QStringLiteral(", "))),
            {t.sume.totalDoc, t.sume.tva, t.sume.bitva, t.sume.tvaNeex, t.sume.bitvaNeex,
             t.sume.cstva});
        std::vector<double> coloane;
        for (int i = 0; i < expresii.size(); ++i) coloane.push_back(r.value(i).toDouble());
        EXPECT_EQ(coloane, t.coloane);
    }
}
