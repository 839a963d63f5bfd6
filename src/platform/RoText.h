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
// The key of a document reference: without surrounding white space (blanks, tabs, line breaks)
// and with letter case folded, letters beyond ASCII included (Ș and ș one). A letter beyond ASCII
// never folds to an ASCII one (the Kelvin sign stays apart from k), so that the key begins with
// the ASCII characters the reference begins with, folded.
QString referenceKey(const QString& text);
// Bounds around every text, letter case of ASCII ignored, that begins with the key's ASCII
// beginning: that beginning (`upper` false), or the same with its last character one higher
// (`upper` true); both empty when the key begins beyond ASCII.
QString referenceKeyBound(const QString& key, bool upper);

}  // namespace platform
