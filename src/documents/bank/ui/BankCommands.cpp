/*
 * Builds the one-entry command table that opens the bank window, keyed by its meta-object class
 * name; the window is made only when create is called.
 */
#include "documents/bank/ui/BankCommands.h"

#include "documents/bank/ui/frmBanca.h"

namespace bank {

controls::CommandTable commands() {
    controls::Command banca;
    banca.name = QStringLiteral("mnuBanca");
    banca.mode = controls::WindowMode::SingleChild;
    banca.key = QString::fromLatin1(frmBanca::staticMetaObject.className());
    banca.create = [] { return frmBanca::deschide(); };
    return {banca};
}

}  // namespace bank
