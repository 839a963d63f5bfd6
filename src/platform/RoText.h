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
// The text names are searched by: letter case and the diacritics folded alike (ă â -> a,
// î -> i, ș ş -> s, ț ţ -> t), one character for each of the text's.
QString roSearchKey(const QString& text);

}  // namespace platform
