#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include "platform/db/Recordset.h"
#include "statements/StatementForm.h"
#include "support/ChildProcess.h"
#include "support/StopInStatement.h"

using statements::evaluateForm;
using testsupport::StatementForm;

namespace {

class EvaluationProcesses : public StatementForm {
protected:
    void SetUp() override {
        StatementForm::SetUp();
        total = row({.type = "T"});
        for (const char* cont : {"5121", "5311", "401"}) {
            details.push_back(row({}));
            account(details.back(), cont);
            sums(total, details.back());
        }
        line("5121", "2024-02-01", 100, 0);
        line("5311", "2024-02-01", 20, 0);
        line("401", "2024-02-01", 0, 3);
    }

    // The user's rows of the form, each "ID_Row|SOLDIN|SOLDSF".
    QStringList stored(const QString& user) {
        QStringList out;
        for (auto r = db.query(QStringLiteral("SELECT ID_Row, SOLDIN, SOLDSF FROM VU_FORML WHERE "
                                              "CODE = ? AND UserName = ? ORDER BY ID_Row"),
                               {kForm, user});
             !r.eof(); r.moveNext())
            out << r.value(0).toText() + QLatin1Char('|') + shown(r.value(1)) + QLatin1Char('|') +
                       shown(r.value(2));
        return out;
    }

    // Another instance evaluating the year, stopped where `statement` (a TEMP trigger or view
    // calling stopHere()) is reached; the test's handle closed first.
    pid_t stoppedEvaluation(const QString& statement) {
        db.close();
        EXPECT_EQ(platform::db::openHandleCount(), 0);
        const pid_t child = testsupport::otherInstance([&] {
            platform::db::Connection own(company.path());
            testsupport::stopInTrigger(own, statement, reached, never);
            evaluateForm(own, year());
        });
        reached.wait();
        return child;
    }

    qint64 total = 0;
    std::vector<qint64> details;
    testsupport::Pipe reached;
    testsupport::Pipe never;
};

// Two users evaluating the form at once, again and again, each end with one set of his own.
TEST_F(EvaluationProcesses, TwoUsersAtOnce) {
    evaluateForm(db, year(QStringLiteral("ana")));
    const QStringList expected = stored(QStringLiteral("ana"));
    ASSERT_EQ(expected.size(), 4);
    db.close();
    ASSERT_EQ(platform::db::openHandleCount(), 0);

    const QString users[] = {QStringLiteral("ana"), QStringLiteral("O'Brien")};
    const std::vector<int> codes = testsupport::allAtOnce(2, [&](int instance) {
        platform::db::Connection own(company.path());
        for (int i = 0; i < 20; ++i) evaluateForm(own, year(users[instance]));
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));

    db.open(company.path());
    for (const QString& user : users) EXPECT_EQ(stored(user), expected) << user.toStdString();
}

// An instance killed in the middle of writing the new rows leaves the earlier ones.
TEST_F(EvaluationProcesses, AKilledEvaluationKeepsTheEarlierRows) {
    evaluateForm(db, year());
    const QStringList before = stored(QStringLiteral("ana"));
    line("5121", "2024-03-01", 900, 0);
    const pid_t child = stoppedEvaluation(
        QStringLiteral("CREATE TEMP TRIGGER stop AFTER INSERT ON main.VU_FORML WHEN NEW.ID_Row "
                       "= %1 BEGIN SELECT stopHere(); END")
            .arg(details[1]));
    kill(child, SIGKILL);
    EXPECT_EQ(testsupport::exitCode(child), -1);

    db.open(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toText(), QStringLiteral("ok"));
    EXPECT_EQ(stored(QStringLiteral("ana")), before);
    evaluateForm(db, year());
    EXPECT_EQ(stored(QStringLiteral("ana")).first(), QStringLiteral("%1|0|1017").arg(total));
}

// The journal is read under the write lock, so no posting lands between two of the reads.
TEST_F(EvaluationProcesses, ReadsTheJournalUnderTheWriteLock) {
    line("5121", "2024-01-01", 7, 0);
    const pid_t child = stoppedEvaluation(QStringLiteral(
        "CREATE TEMP VIEW Vu_LINII AS SELECT * FROM main.Vu_LINII WHERE stopHere() IS NULL"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(company.path().toUtf8().constData(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_BUSY);
    sqlite3_close(other);
    kill(child, SIGKILL);
    EXPECT_EQ(testsupport::exitCode(child), -1);
}

}  // namespace
