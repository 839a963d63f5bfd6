/*
 * Defines the shared main window pointer and colour; the QPointer becomes null when its window is
 * destroyed.
 */
#include "controls/ui/ProgramWindow.h"

namespace controls {

QPointer<QMainWindow> FormaPrincipala;
QColor CuloareInfoFundal;

}  // namespace controls
