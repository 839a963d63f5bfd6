/*
 * Describes the mnuCasa command: a single child window, keyed by frmCasa's Qt class name.
 */
#include "documents/cash/ui/CashCommands.h"

#include "documents/cash/ui/frmCasa.h"

namespace cash {

controls::CommandTable commands() {
    controls::Command casa;
    casa.name = QStringLiteral("mnuCasa");
    casa.mode = controls::WindowMode::SingleChild;
    casa.key = QString::fromLatin1(frmCasa::staticMetaObject.className());
    // The constructor is private, so deschide makes the window; it gives null when loading failed.
    casa.create = [] { return frmCasa::deschide(); };
    return {casa};
}

}  // namespace cash
