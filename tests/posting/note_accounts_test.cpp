#include <gtest/gtest.h>

#include "journal/PostingError.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "posting/PostingPaths.h"
#include "support/LoggedInCompany.h"

using platform::db::Connection;
using namespace postingpaths;

namespace {

// Every posting path writes a note only when each of its lines names an account of the chart:
// the document on account 6029 posts while the chart has it, and once 6029 is deleted from the
// chart the posting is refused naming it, with nothing written and the document kept.
TEST(NoteAccounts, EveryPostingPathChecksItsAccounts) {
    for (const Path& path : paths()) {
        for (const bool inChart : {true, false}) {
            SCOPED_TRACE(testing::Message() << path.name << (inChart ? "" : ", 6029 deleted"));
            testsupport::LoggedInCompany login(kUser);
            Connection db(login.company.path());
            db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES ('6029', 'Test')"));
            path.document(db);
            if (inChart) {
                const long ndi = path.post(db);
                EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE NDI = ? "
                                                   "AND CONT = '6029'"),
                                    {ndi})
                              .toInt(),
                          1);
                continue;
            }
            db.execute(QStringLiteral("DELETE FROM vu_PC WHERE CONT = '6029'"));
            const QString before = left(db);
            try {
                path.post(db);
                ADD_FAILURE() << "posted";
            } catch (const journal::EroarePostare& e) {
                EXPECT_EQ(e.number(), platform::kErrProgramMessage);
                EXPECT_EQ(e.description().toStdString(),
                          QStringLiteral("Contul 6029 de pe linia %1 nu exista in planul de "
                                         "conturi !")
                              .arg(path.line)
                              .toStdString());
            }
            EXPECT_EQ(left(db).toStdString(), before.toStdString());
        }
    }
}

}  // namespace
