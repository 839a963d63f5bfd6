#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "data/KeyAccounts.h"

namespace platform::db {
class Connection;
}

// The write of the year reopening: the opening note of the new year, the deletion of the closed
// year and the new fiscal-year dates, all in one transaction.
namespace closing {

// What the reopening window gives, read once at its edge.
struct ReopeningRequest {
    QDate closingDate;            // DATASN as read when the window loaded
    bool componentaSold = false;  // "Preluare componenta solduri"
    data::RadaciniConturi roots;  // the key account roots that tell the accounts kept per partner
    QString tvaNeexigibila;       // ContTVANeexigibila, the VAT pending on collection
};

// A message the reopening shows once its transaction has ended, in the program's message box.
struct ReopeningMessage {
    QString text;
    int buttons = 0;  // platform::kMsg... buttons and icon
    QString title;    // empty: the program's name
};

// Raised by the work done before the first write to stop the reopening; its message is shown
// after the rollback.
struct ReopeningStopped {
    ReopeningMessage message;
};

// Runs inside the transaction before the opening note is read (the window's checks read
// again); raises ReopeningStopped to stop.
using ChecksUnderLock = std::function<void(platform::db::Connection&)>;

// Runs inside the transaction once the opening note is made and balances, before anything is
// written (the backup copy); gives the messages to show after the commit, or raises
// ReopeningStopped.
using BeforeWrites = std::function<std::vector<ReopeningMessage>(platform::db::Connection&)>;

struct WorkUnderLock {
    ChecksUnderLock checks;
    BeforeWrites beforeWrites;
};

// The whole write on the shared handle of the company file, one write transaction with its
// progress shown: the checks of `work`, the opening note made from the closed year under the
// note number read in the transaction, its refusals (a line without partner, a note that does
// not balance, naming its totals and the balances it leaves out), `work.beforeWrites`, the
// note written, the lines dated up to the closing date deleted, the six dates of vu_PAR rolled
// one year on; commit. Every message is shown here after the transaction has ended (no box is
// open under the lock): a stop, a refusal or an error leaves journal and dates unchanged. True
// after "Operatia de redeschidere s-a desfasurat cu succes !".
bool SalvareInDiverse(const ReopeningRequest& request, const WorkUnderLock& work);

}  // namespace closing
