#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "posting/PostingPaths.h"
#include "shell/OtherInstance.h"
#include "support/LoggedInCompany.h"

using platform::db::Connection;
using namespace postingpaths;

namespace {

// Every posting, its document dated in 2026 and checked by its window, waits for the write lock
// of another instance and writes once that instance has committed. When that write reopened the
// year (the entry period now 2027), the posting is refused naming the new period, with nothing
// written and the document kept; any other write lets it post.
TEST(FiscalYear, EveryPostingRefusesAYearReopenedWhileItWaited) {
    const struct {
        const char* name;
        const char* otherWrite;
        const char* refusal;
    } cases[] = {
        {"another write", "BEGIN IMMEDIATE; INSERT INTO UTILIZATORI (NUME, TIP) VALUES ('ana', 1)",
         ""},
        {"year reopened",
         "BEGIN IMMEDIATE; UPDATE vu_PAR SET DATAIN = '2027-01-01', DATASN = '2027-12-31', "
         "DATAIN1 = '2028-01-01', DATASN1 = '2028-12-31', DATAIC = '2027-01-01', "
         "DATASC = '2027-12-31'",
         "Data inregistrarii trebuie sa fie in perioada de culegere 01.01.2027 - 31.12.2027 !"},
    };
    for (const Writer& posting : postingWriters()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << posting.name << ", " << c.name);
            testsupport::LoggedInCompany login(kUser);
            Connection db(login.company.path());
            db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES ('6029', 'Test')"));
            posting.prepare(db);
            const QString before = left(db);
            testsupport::OtherInstance other(login.company.path(), false);
            const testsupport::CommitWhileWaiting waiting(db, other);
            other.run(c.otherWrite);

            EXPECT_EQ(posting.write(db).toStdString(), c.refusal);
            if (*c.refusal)
                EXPECT_EQ(left(db).toStdString(), before.toStdString());
            else
                EXPECT_NE(left(db).toStdString(), before.toStdString());
        }
    }
}

}  // namespace
