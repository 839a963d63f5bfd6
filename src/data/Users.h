#pragma once

#include <QString>

namespace data {

// The TIP of the user from UTILIZATORI (names compare without regard to letter case). A Null
// or unreadable TIP, a missing user or an unreadable company file is reported in the system
// message box titled "TipUtilizator" and gives kRestrictedUserType.
int TipUtilizator(const QString& nume);

}  // namespace data
