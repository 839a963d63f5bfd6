/*
 * Describes the one menu command of the vouchers, which opens frmDiverse as a single child window
 * keyed by the form's class name.
 */
#include "vouchers/ui/VoucherCommands.h"

#include "vouchers/ui/frmDiverse.h"

namespace vouchers {

controls::CommandTable commands() {
    controls::Command diverse;
    diverse.name = QStringLiteral("mnumnuPrelDocmnuPrelDiverse");
    diverse.mode = controls::WindowMode::SingleChild;
    diverse.key = QString::fromLatin1(frmDiverse::staticMetaObject.className());
    diverse.create = [] { return frmDiverse::deschide(); };
    return {diverse};
}

}  // namespace vouchers
