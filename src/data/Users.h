#pragma once

#include <QString>

namespace data {

// The TIP of the user from UTILIZATORI (names compare without regard to letter case, with
// RO_NOCASE, also in a file whose structure is not yet upgraded). A Null or unreadable TIP, a
// missing user or an unreadable company file is reported in the system message box titled
// "TipUtilizator" and gives kRestrictedUserType.
int TipUtilizator(const QString& nume);

}  // namespace data
