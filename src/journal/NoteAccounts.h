#pragma once

#include <QString>

#include "platform/Variant.h"

namespace platform::db {
class Connection;
}

namespace journal {

// The refusal of line `linie` (its place, from 1) whose account `cont` is not in the chart of
// accounts vu_PC (codes compared as the chart compares them, without regard to letter case):
// "Linia n nu are cont !" for Null or an empty text, "Contul c de pe linia n nu exista in
// planul de conturi !" for an unknown code; the empty text when the chart has the account.
// Errors go to the caller.
QString refuzContLinie(platform::db::Connection& db, int linie, const platform::Variant& cont);

// The account check of a posted note: every line of note `ndi` names an account of the chart;
// the first line that does not, by NRLINIE, is refused as refuzContLinie refuses it, its NRLINIE
// as its place. One read, whatever the number of lines.
//
// Contract: every posting (vouchers, invoices, bank, cash) calls it on its own connection
// inside its own write transaction, after its last line and before its commit, beside
// VerificaEchilibrulNotei. It reports nothing itself: the first refused line raises
// platform::Error with platform::kErrProgramMessage and its refusal, a failed read raises the
// database's error; the caller's transaction guard then rolls the whole posting back and the
// caller reports the failure as it reports the balance refusal. Called with no transaction
// open it raises std::logic_error: checked after the commit, the note would stay.
void VerificaConturileNotei(platform::db::Connection& db, long ndi);

}  // namespace journal
