#pragma once

#include <QString>

namespace platform {

// Romanian text rules: upper case (ro_upper), and comparison without regard to letter case
// in Romanian order (a < ă < â < b ... s < ș < t < ț < u), with the cedilla forms ş/ţ taken
// as the comma-below forms ș/ț.
QString roUpper(const QString& text);
int roCompareNoCase(const QString& a, const QString& b);
// The text that two texts share exactly when roCompareNoCase finds them equal, for keys.
QString roFold(const QString& text);

}  // namespace platform
