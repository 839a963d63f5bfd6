#include <signal.h>

#include "TransferFixture.h"
#include "journal/NoteTransfer.h"
#include "platform/MessageCodes.h"
#include "support/ChildProcess.h"
#include "support/StopInStatement.h"

using journal::TransferTarget;
using platform::Variant;
using testsupport::exitCode;
using testsupport::otherInstance;
using testsupport::Pipe;

namespace {

class NoteTransferProcesses : public transfertest::TransferTest {
protected:
    // A bank receipt whose client line settled reference F1, and the invoice it settled.
    void notes() {
        line(7, 1, "B01", "5121", 100, 0);
        line(7, 2, "B01", "4111", 0, 100, 1, "F1", "A");
        line(20, 1, "JV", "4111", 100, 0, 1, "F1", "A");
    }

    // The children find the file with no handle of this process open on it.
    void releaseFile() {
        db.close();
        ASSERT_EQ(platform::db::openHandleCount(), 0);
    }
};

// Two instances reopen one note at once, each for its own user: one moves it, the other finds
// it gone and changes nothing.
TEST_F(NoteTransferProcesses, OnlyOneOfTwoInstancesMovesANote) {
    notes();
    releaseFile();
    const std::vector<int> codes = testsupport::allAtOnce(2, [&](int instance) {
        data::NumeUtilizator = instance == 0 ? QStringLiteral("ana") : QStringLiteral("admin");
        responder.answer(platform::kAnswerYes);
        if (!journal::TransferaNotaCurenta(row(7, "B01")).tinta) throw std::runtime_error("none");
        if (!responder.requests().back().text.startsWith(QStringLiteral("Documentul a fost")))
            throw std::runtime_error("no success");
    });
    EXPECT_EQ(codes[0] + codes[1], 1);
    db.open(login.company.path());
    EXPECT_EQ(rows(QStringLiteral("SELECT NDI, LITM FROM Vu_LINII")), QStringList{"20|-"});
    EXPECT_EQ(rows(QStringLiteral("SELECT UserName, CONT FROM vu_Banca")),
              QStringList{(codes[0] == 0 ? QStringLiteral("ana") : QStringLiteral("admin")) +
                          QStringLiteral("|4111")});
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM vu_Banc2")), QStringList{"1"});
}

// An instance killed in the middle of a move, its work rows written and the note about to be
// deleted, leaves the note, its marks and the work tables as they were.
TEST_F(NoteTransferProcesses, AKilledMoveLeavesEverythingAsItWas) {
    notes();
    const QStringList before = state();
    releaseFile();
    Pipe reached;
    Pipe never;
    const pid_t child = otherInstance([&] {
        platform::db::Connection own(login.company.path());
        testsupport::stopInTrigger(own,
                                   QStringLiteral("CREATE TEMP TRIGGER stop BEFORE DELETE ON "
                                                  "main.Vu_LINII BEGIN SELECT stopHere(); END"),
                                   reached, never);
        responder.answer(platform::kAnswerYes);
        journal::TransferaNotaCurenta(row(7, "B01"));
    });
    reached.wait();
    kill(child, SIGKILL);
    EXPECT_EQ(exitCode(child), -1);
    db.open(login.company.path());
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(log().isEmpty());
}

}  // namespace
