#include <gtest/gtest.h>

#include <stdexcept>

#include "journal/NoteBalance.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/TempCompany.h"

using platform::db::Connection;

namespace {

// Note 2's lines, and in note 1 a line that would unbalance it were it counted.
TEST(NoteBalance, ComparesTheNotesLeiTotalsAtTwoDecimals) {
    testsupport::TempCompany company;
    Connection db(company.path());
    struct Case {
        std::vector<std::pair<double, double>> lines;  // DEBIT, CREDIT
        bool balanced;
    };
    const Case cases[] = {
        {{{100.004, 0}, {0, 100.001}}, true},
        {{{100.01, 0}, {0, 100.00}}, false},
        {{{0.1, 0}, {0.2, 0}, {0, 0.3}}, true},
        {{{0.005, 0}, {0, 0.015}}, false},  // 0.00 (a half goes to the even digit) and 0.02
        {{{-50, 0}, {0, -50}}, true},
        // 5.355 against 5.3549999999999995: the same decimal tie, 5.36 on both sides
        {{{1 * 4.5, 0}, {0.19 * 4.5, 0}, {0, 1.19 * 4.5}}, true},
        {{{1 * 4.5, 0}, {0.19 * 4.5, 0}, {0, 5.345}}, false},
        {{}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.size());
        platform::db::Transaction transaction(db);
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DEBIT) VALUES (1, 1, 7)"));
        for (const auto& [debit, credit] : c.lines)
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DEBIT, CREDIT) "
                                      "VALUES (2, 1, ?, ?)"),
                       {debit, credit});
        if (c.balanced) {
            EXPECT_NO_THROW(journal::VerificaEchilibrulNotei(db, 2));
            continue;
        }
        try {
            journal::VerificaEchilibrulNotei(db, 2);
            ADD_FAILURE() << "an unbalanced note passed";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::kErrProgramMessage);
            EXPECT_EQ(e.description(),
                      QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !"));
        }
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 0);
}

// Checked after a commit, an unbalanced note would stay: the check refuses to run there.
TEST(NoteBalance, RunsOnlyInsideATransaction) {
    testsupport::TempCompany company;
    Connection db(company.path());
    EXPECT_THROW(journal::VerificaEchilibrulNotei(db, 1), std::logic_error);
}

}  // namespace
