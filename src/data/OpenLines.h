#pragma once

#include <QString>

// Which journal lines are still open: a line is settled only when its settlement mark LITM is
// "A"; Null, the empty text, a blank or any other mark leave it open. Every reader of open
// partner documents (the voucher's references, the ledger, bank, cash and settlement) takes
// its condition from here.
namespace data {

// The SQL condition that the Vu_LINII line under `alias` is open, for a WHERE clause:
// "ifnull(m.LITM, '') <> 'A'" for the alias "m", the bare column for an empty alias. The alias
// is the caller's own fixed text, never typed text.
QString conditieLinieDeschisa(const QString& alias = QString());

}  // namespace data
