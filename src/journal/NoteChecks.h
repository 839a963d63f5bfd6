#pragma once

namespace platform::db {
class Connection;
}

namespace journal {

// The checks of a posted note, in order, the first failure raising its error: the balance
// (VerificaEchilibrulNotei), the accounts (VerificaConturileNotei), the closed months
// (VerificaLunaNotei) and the fiscal year (VerificaExercitiulNotei) of note `ndi`. Every
// posting calls it inside its own write transaction, after its last line and before its commit.
void VerificaNotaPostata(platform::db::Connection& db, long ndi);

}  // namespace journal
