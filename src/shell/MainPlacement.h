#pragma once

#include <QRect>
#include <optional>

namespace shell {

// The main window's placement kept in the user settings "Dureska"/"Settings" under "MainLeft",
// "MainTop", "MainWidth" and "MainHeight", in twips (15 to a pixel); in pixels here.
// None while a key is absent or holds no number: the program's first start.
std::optional<QRect> storedPlacement();
void storePlacement(const QRect& placement);

}  // namespace shell
