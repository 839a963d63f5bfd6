#pragma once

#include <QRect>

namespace shell {

// The main window's placement kept in the user settings "Dureska"/"Settings" under "MainLeft",
// "MainTop", "MainWidth" and "MainHeight", in twips (15 to a pixel); in pixels here.
// A key that is absent or holds no number gives 1000, 1000, 6500, 6500 twips.
QRect storedPlacement();
void storePlacement(const QRect& placement);

}  // namespace shell
