#pragma once

#include <QString>

class QWidget;

namespace vat::ui {

// A journal just built, as its grid window shows it.
struct JurnalConstruit {
    QString tip;  // "C", "C1", "V" or "V1": the run's kind
    bool laIncasare = false;
    QString perioada;  // "01.03.2026 / 31.03.2026"
};

// Shows the journal in its grid window: the window of VAT on collection (frmRapJCOMTVAINC) or
// the journal window (frmRapJCOMTVA), each one at a time, opened maximised through the window
// host of `from`; an open one is reloaded as at a first loading and brought forward.
void arataJurnal(const QWidget& from, const JurnalConstruit& jurnal);

}  // namespace vat::ui
