#pragma once

#include <QString>

// Text as the program's XML files hold it: every XML writer of the program escapes its texts
// here, so that what it writes a reader takes back.
namespace platform::xmltext {

// The text with a blank for each character that XML 1.0 cannot hold: the controls below
// U+0020 other than TAB, LF and CR (NUL, U+0001, the manual line break U+000B, ...), U+FFFE,
// U+FFFF and a surrogate without its pair.
QString holdable(const QString& text);

// holdable(text) for an element's content or an attribute value in either quotes: & < > ' "
// as entities and TAB, LF, CR as character references, which a reader neither normalises
// nor folds into blanks.
QString escaped(const QString& text);

}  // namespace platform::xmltext
