#pragma once

#include "vat/journals/ui/JournalDialog.h"

namespace vat::ui {

// "Jurnal de vanzare cu TVA": the run dialog of the sales VAT journal.
class frmRapJVTVA : public DialogJurnal {
    Q_OBJECT
public:
    explicit frmRapJVTVA(QWidget* parent = nullptr) : DialogJurnal(Parte::Vanzari, parent) {}
};

}  // namespace vat::ui
