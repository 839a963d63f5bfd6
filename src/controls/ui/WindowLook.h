#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QWidget;

// How the program's windows look, set in one place.
namespace controls {

// The program's own icon, carried by every window: a ledger page with its debit and credit
// columns, in the colours of the splash.
QIcon programIcon();

// Paints the widget's background white, as the windows and frames documented "on a white
// background" are.
void setWhiteBackground(QWidget& widget);

// The desktop colour, behind the button strips and the explanations written on it.
QColor desktopColour();

// Paints the widget's background the desktop colour, as the button strips are.
void setDesktopBackground(QWidget& widget);

// The grid under its caption, a bold centred bar across its width, for a grid that documents a
// caption.
QWidget* captionedGrid(const QString& caption, QWidget* grid);

}  // namespace controls
