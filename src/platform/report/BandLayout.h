#pragma once

#include <QString>
#include <vector>

#include "platform/report/ReportEngine.h"

namespace platform::report {

// Lays out one occurrence of a band: `texts` are what its controls show, by position. Growing
// texts wrap and grow, moving down the controls that lie below them; the band is as tall as
// its height or its visible content, whichever is more, and the vertical rules and the frames
// that reach its bottom reach its grown bottom. Hidden controls take no room.
BandBlock layBand(const Band& band, const std::vector<QString>& texts);

}  // namespace platform::report
