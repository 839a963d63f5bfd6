/*
 * Runs each way of writing or changing journal notes against a fresh company file in which a month
 * may be closed. The posting writers are joined by three that work on an already posted note, all
 * reduced to one shape: prepare the data, then write and return a refusal text, empty on success.
 * The test closes the month between those two steps, through a second connection, and compares a
 * snapshot of the data taken before and after the write.
 */
#include <gtest/gtest.h>

#include "data/PostingChecks.h"
#include "journal/BulkDeletion.h"
#include "journal/NoteDeletion.h"
#include "journal/NoteTransfer.h"
#include "platform/db/Connection.h"
#include "posting/PostingPaths.h"
#include "support/LoggedInCompany.h"

using platform::db::Connection;
using namespace postingpaths;

namespace {

// The posting writers, and those that change posted notes.
std::vector<Writer> writers() {
    std::vector<Writer> all = postingWriters();
    // A false result carries no reason, so it is turned into the closed-period text; a deletion
    // that failed for another cause shows up in the cases where the write must succeed.
    all.push_back({"note deletion", postedNote, [](Connection& db) {
                       return journal::deleteNote(db, 1) ? QString() : data::closedPeriodMessage();
                   }});
    all.push_back({"transfer into a voucher", postedNote, [](Connection& db) {
                       journal::ConturiTransfer conturi;
                       conturi.tvaCumparare = QStringLiteral("4426");
                       conturi.tvaVanzare = QStringLiteral("4427");
                       const auto r =
                           journal::TransferDocument(db, journal::TransferTarget::Voucher, 1,
                                                     QStringLiteral("LEI"), kUser, conturi);
                       // Only the closed-month state becomes a refusal; any other failed transfer
                       // returns empty text and is caught by the check that the state changed.
                       return r.stare == journal::RezultatTransfer::Stare::LunaInchisa
                                  ? data::closedPeriodMessage()
                                  : QString();
                   }});
    // The note's year reopened: the old notes go before the day after it.
    all.push_back({"bulk deletion",
                   [](Connection& db) {
                       postedNote(db);
                       const QDate next(kZi.year() + 1, 1, 1);
                       db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = ?"), {next});
                       // Note 2 opens the new year on 1 January, after the cut-off passed below,
                       // which is the day after kZi.
                       db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, "
                                                 "DOC) VALUES (2, 1, ?, 'REDESCHIDERE')"),
                                  {next});
                   },
                   [](Connection& db) {
                       return journal::deleteOldLines(db, kZi.addDays(1), [] {}).refusal;
                   }});
    return all;
}

QString state(Connection& db) {
    // The debit total is added so a change in the journal's amounts shows; COALESCE makes an empty
    // journal read 0, as SUM over no rows is NULL.
    return left(db) + QLatin1Char('/') +
           db.scalar(QStringLiteral("SELECT COALESCE(SUM(DEBIT), 0) FROM Vu_LINII")).toText();
}

// Every writer refuses the month of its lines once another user has closed it, even when the
// lock comes after the window's own check (the question still open): the refusal names the
// closed period and nothing changes. A lock on another month lets it write.
TEST(MonthLock, EveryWriterRefusesAMonthClosedMeanwhile) {
    for (const Writer& writer : writers()) {
        // 0 closes nothing, 2 closes a month without the note's lines, 3 is the month of kZi, the
        // only case that must refuse.
        for (const int locked : {0, 2, 3}) {
            SCOPED_TRACE(testing::Message() << writer.name << ", month " << locked << " closed");
            testsupport::LoggedInCompany login(kUser);
            Connection db(login.company.path());
            db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES ('6029', 'Test')"));
            writer.prepare(db);
            if (locked)
                Connection(login.company.path())
                    .execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (?, ?)"),
                             {kZi.year(), locked});
            // Taken after the preparation and the lock, so any difference comes from the write
            // alone.
            const QString before = state(db);
            const QString refusal = writer.write(db);
            if (locked != kZi.month()) {
                EXPECT_EQ(refusal.toStdString(), "");
                EXPECT_NE(state(db).toStdString(), before.toStdString());
                continue;
            }
            // Writers word the refusal in two ways and may add text after it, so only the
            // beginning is compared.
            EXPECT_TRUE(refusal.startsWith(data::closedPeriodMessage()) ||
                        refusal.startsWith(QStringLiteral("Luna 03.2026 este inchisa.")))
                << refusal.toStdString();
            EXPECT_EQ(state(db).toStdString(), before.toStdString());
        }
    }
}

}  // namespace
