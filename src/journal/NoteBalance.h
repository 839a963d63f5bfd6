#pragma once

#include "data/PostingChecks.h"

namespace platform::db {
class Connection;
}

namespace journal {

using data::diferentaNula;

// The balance check of a posted note: the sums of DEBIT and of CREDIT (lei) of note `ndi`, as
// stored, must be equal (diferentaNula). The postings store their lei amounts at two decimals,
// so a note that balances does so exactly.
//
// Contract: every posting (vouchers, invoices, bank, cash, closings) calls it on its own
// connection inside its own write transaction, after its last line and before its commit.
// It reports nothing itself: an unbalanced note raises platform::Error with
// platform::kErrProgramMessage and the text "Total DEBIT nu este egal cu Total CREDIT !", a
// failed read raises the database's error; the caller's transaction guard then rolls the
// whole posting back and the caller reports the failure in its own error form. Called with no
// transaction open it raises std::logic_error: checked after the commit, the note would stay.
void VerificaEchilibrulNotei(platform::db::Connection& db, long ndi);

}  // namespace journal
