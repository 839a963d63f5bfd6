#include <gtest/gtest.h>

#include <stdexcept>

#include "journal/NoteBalance.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/TempCompany.h"

using platform::db::Connection;

namespace {

// Note 2's lines, and in note 1 a line that would unbalance it were it counted. The sums are
// compared as stored: a difference under half a ban is none, half a ban or more is not.
TEST(NoteBalance, ComparesTheNotesLeiTotals) {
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
        {{{0.005, 0}, {0, 0.015}}, false},
        // Each side would round to 10,00; repeated, such notes leave the journal unbalanced.
        {{{10.005, 0}, {0, 10}}, false},
        {{{0, 10.005}, {10, 0}}, false},
        {{{10.0049, 0}, {0, 10}}, true},
        {{{0.005, 0}, {0, 0.006}}, true},  // 0,00 and 0,01 each side, a tenth of a ban apart
        {{{-50, 0}, {0, -50}}, true},
        // 5.355 against 5.3549999999999995: binary noise only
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
