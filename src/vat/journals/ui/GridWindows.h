#pragma once

#include "vat/journals/ui/JournalGridWindow.h"

// The two journal grid windows, each a single instance of its own.
namespace vat::ui {

// The purchase or sales VAT journal ("C", "C1", "V", "V1"), its caption the journal's name.
class frmRapJCOMTVA : public FereastraJurnal {
    Q_OBJECT

public:
    explicit frmRapJCOMTVA(const JurnalConstruit& jurnal, QWidget* parent = nullptr);
};

// The purchase or sales journal of VAT on collection ("C1", "V1"), its caption the period; the
// purchase journal reads its rows again before it is listed.
class frmRapJCOMTVAINC : public FereastraJurnal {
    Q_OBJECT

public:
    explicit frmRapJCOMTVAINC(const JurnalConstruit& jurnal, QWidget* parent = nullptr);
};

}  // namespace vat::ui
