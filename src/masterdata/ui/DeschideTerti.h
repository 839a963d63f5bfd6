#pragma once

#include "platform/Variant.h"

class QWidget;

namespace masterdata {

// Opens a new partners window beside `from`, a window of the main window, each time it is
// called, and does not wait for it: for the empty text (or Empty) on the card of a new partner;
// for a number or a numeric text ("12") on the list of that partner alone; for any other code
// it opens nothing. Errors are reported as the document windows' partner button reports them.
void DeschideTerti(const QWidget& from, const platform::Variant& code);

}  // namespace masterdata
