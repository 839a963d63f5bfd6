#pragma once

#include <QIcon>

class QWidget;

// How the program's windows look, set in one place.
namespace controls {

// The program's own icon, carried by every window: a ledger page with its debit and credit
// columns, in the colours of the splash.
QIcon programIcon();

// Paints the widget's background white, as the windows and frames documented "on a white
// background" are.
void setWhiteBackground(QWidget& widget);

}  // namespace controls
