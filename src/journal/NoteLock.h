#pragma once

namespace platform::db {
class Connection;
}

namespace journal {

// True when a line of note `ndi` lies in a closed month (VU_INCHIDERI, read on `db`, inside the
// caller's transaction). Errors go to the caller.
bool NotaInLunaInchisa(platform::db::Connection& db, long ndi);

// The lock check of a posted note: no line of note `ndi` lies in a closed month (VU_INCHIDERI,
// read on `db`). The window's own check runs before the posting; this one runs under the
// posting's write lock, so that a month another user closed meanwhile is seen.
//
// Contract: every posting (vouchers, invoices, bank, cash, reversal) calls it on its own
// connection inside its own write transaction, after its last line and before its commit,
// beside VerificaEchilibrulNotei. It reports nothing itself: a line in a closed month raises
// platform::Error with platform::kErrProgramMessage and data::closedPeriodMessage(), a failed
// read raises the database's error; the caller's transaction guard rolls the posting back and
// the caller reports the failure as it reports the balance refusal. Called with no transaction
// open it raises std::logic_error.
void VerificaLunaNotei(platform::db::Connection& db, long ndi);

}  // namespace journal
