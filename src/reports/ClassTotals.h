#pragma once

#include <QString>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace reports {

// The field of the rows read back from tmp_Balanta that marks a class or subclass total row
// (-1) apart from an account row (0).
inline const QString kTotalRowField = QStringLiteral("TOTAL");

enum class ClassTotalsOrder { Written, ByAccount };

// Replaces the user's rows of tmp_Balanta with the synthetic balance `balance` (read by position:
// 0 the account, 1 to 8 SinD, SinC, RcD, RcC, TD, TC, SD, SC, 9 the title; ordered by account)
// and a total row after each subclass (first two characters of the account) and each class (first
// character): the plain sums of its accounts, a Null amount counting 0, titled from the chart of
// accounts or "TOTAL SUBCLASA <code>" / "TOTAL CLASA <code>". An account row keeps the code with
// one blank after it, a total row the bare code. The user's rows (UTILIZATOR, the login name in
// capitals) are deleted, written and read back in one write transaction on `connection`, so
// another instance under the same name never mixes its rows in; a failure raises and leaves the
// table as it was. Returns the rows read back, disconnected: CONT, SinD .. SC, TITLU and TOTAL,
// in the order written or ordered by CONT.
platform::db::Recordset writeClassTotals(platform::db::Connection& connection, const QString& user,
                                         platform::db::Recordset& balance, ClassTotalsOrder order);

}  // namespace reports
