/*
 * Loads the journal into each grid window as it is constructed; the two differ in the name and
 * flag given to FereastraJurnal.
 */
#include "vat/journals/ui/GridWindows.h"

namespace vat::ui {

frmRapJCOMTVA::frmRapJCOMTVA(const JurnalConstruit& jurnal, QWidget* parent)
    : FereastraJurnal(QStringLiteral("frmRapJCOMTVA"), false, parent) {
    incarca(jurnal);
}

frmRapJCOMTVAINC::frmRapJCOMTVAINC(const JurnalConstruit& jurnal, QWidget* parent)
    : FereastraJurnal(QStringLiteral("frmRapJCOMTVAINC"), true, parent) {
    incarca(jurnal);
}

}  // namespace vat::ui
