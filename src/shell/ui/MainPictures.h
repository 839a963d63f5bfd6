#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace shell {

// Picture `number` (1 to 14) of the main window's toolbars, 48 by 48 pixels.
QIcon toolbarPicture(int number);

// The about box's background and the picture of its OK button.
QPixmap aboutBackground(const QSize& size);
QIcon okPicture();

}  // namespace shell
