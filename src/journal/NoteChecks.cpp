/*
 * Chains four checks on one connection without catching anything, so a normal return means the
 * note passed them all.
 */
#include "journal/NoteChecks.h"

#include "journal/NoteAccounts.h"
#include "journal/NoteBalance.h"
#include "journal/NoteLock.h"
#include "journal/NoteYear.h"

namespace journal {

void VerificaNotaPostata(platform::db::Connection& db, long ndi) {
    VerificaEchilibrulNotei(db, ndi);
    VerificaConturileNotei(db, ndi);
    VerificaLunaNotei(db, ndi);
    VerificaExercitiulNotei(db, ndi);
}

}  // namespace journal
