#include <gtest/gtest.h>

#include <limits>

#include "CashPostingFixture.h"
#include "documents/cash/WorkRows.h"
#include "platform/Error.h"
#include "support/LoggedInCompany.h"
#include "vouchers/LineCounters.h"

using namespace cashpost_test;
using platform::Variant;

namespace {

const QString kTabel = QStringLiteral("vu_Casa");

class CashWorkRows : public ::testing::Test {
protected:
    void rand(const Variant& nrLinie, const Variant& linRef, const QString& user) {
        db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, LINREF, UserName) "
                                  "VALUES (?, ?, ?)"),
                   {nrLinie, linRef, user});
    }

    testsupport::LoggedInCompany login{kUser};
    platform::db::Connection db{login.company.path()};
};

// The user's rows in the grid's order, the name compared without regard to letter case;
// another user's rows are never read.
TEST_F(CashWorkRows, UsersRowsInTheGridsOrder) {
    rand(4, 2, kUser);
    rand(1, 1, QStringLiteral("bogdan"));
    rand(3, 1, QStringLiteral("ȘTEFAN"));
    rand(9, Variant::null(), kUser);
    rand(2, 1, kUser);
    QStringList ordine;
    for (platform::db::Recordset rs = cash::LiniiCasa(db, kUser).linii(); !rs.eof(); rs.moveNext())
        ordine << rs.value(QStringLiteral("NRLINIE")).toText();
    EXPECT_EQ(ordine, (QStringList{"9", "2", "3", "4"}));
}

// The counters start above every number of the whole table; "Stergere" removes the user's rows
// and header row only, and the next line then gets NRLINIE 1 and LINREF 1.
TEST_F(CashWorkRows, DeleteAllAndTheCounters) {
    rand(7, 3, kUser);
    rand(12, 30, QStringLiteral("bogdan"));
    antetSalvat(db);
    antetSalvat(db, QStringLiteral("bogdan"));
    vouchers::LineCounters contoare = vouchers::LineCounters::load(db, kTabel);
    EXPECT_EQ(contoare.iaNrLinie(), 13);
    EXPECT_EQ(contoare.iaLinRef(), 31);

    cash::LiniiCasa(db, kUser).stergeTot();
    contoare.restart();
    EXPECT_EQ(contoare.iaNrLinie(), 1);
    EXPECT_EQ(contoare.iaLinRef(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT (SELECT group_concat(UserName) FROM vu_Casa) || "
                                       "'/' || (SELECT group_concat(UserName) FROM vu_Casa2)"))
                  .toText(),
              QStringLiteral("bogdan/bogdan"));

    db.execute(QStringLiteral("DELETE FROM vu_Casa"));
    contoare = vouchers::LineCounters::load(db, kTabel);
    EXPECT_EQ(contoare.urmatorulNrLinie(), 1);
    EXPECT_EQ(contoare.urmatorulLinRef(), 1);
}

// The counters hold 32-bit numbers: the last one is handed out, the next raises Overflow.
TEST_F(CashWorkRows, CountersPastThe32BitRange) {
    const long long maxim = std::numeric_limits<std::int32_t>::max();
    rand(maxim - 1, maxim, kUser);
    vouchers::LineCounters contoare = vouchers::LineCounters::load(db, kTabel);
    EXPECT_EQ(contoare.iaNrLinie(), maxim);
    for (int (vouchers::LineCounters::*ia)() :
         {&vouchers::LineCounters::iaNrLinie, &vouchers::LineCounters::iaLinRef}) {
        try {
            (contoare.*ia)();
            ADD_FAILURE() << "no overflow";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::kErrOverflow);
        }
    }
}

}  // namespace
