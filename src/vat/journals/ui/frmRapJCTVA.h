#pragma once

#include "vat/journals/ui/JournalDialog.h"

namespace vat::ui {

// "Jurnal de cumparare cu TVA": the run dialog of the purchase VAT journal.
class frmRapJCTVA : public DialogJurnal {
    Q_OBJECT
public:
    explicit frmRapJCTVA(QWidget* parent = nullptr) : DialogJurnal(Parte::Cumparari, parent) {}
};

}  // namespace vat::ui
