#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>

// The program's windows as the start-up leaves them.
namespace controls {

// The one main window, made by the start-up after a successful login; null before and after.
extern QPointer<QMainWindow> FormaPrincipala;
// The system's tooltip background colour, read at start-up.
extern QColor CuloareInfoFundal;

}  // namespace controls
