#pragma once

#include <QWidget>

#include "vat/journals/DialogRules.h"
#include "vat/journals/JournalRequest.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace platform {
class Error;
}

namespace vat::ui {

// The run dialog of one side's VAT journal: the period, one journal or all of the side's and
// the cash journals, the layout, VAT on collection and the rate boxes. "Ok" builds the journal
// and shows it in its grid window, and the dialog closes; the grid window's "Iesire" opens it
// again for the next run. A child window of the main window, of a fixed size.
class DialogJurnal : public QWidget {
    Q_OBJECT
public:
    // The request as the controls and the company parameters stand; error 5 when one journal
    // is asked for by a text without "-".
    CerereJurnal cerere() const;

    QCheckBox* ckbJurnal;
    QComboBox* cboJurnal;  // cboJurnalCumparare or cboJurnalVanzare
    QDateEdit* DTPickerdela;
    QDateEdit* DTPickerla;
    QCheckBox* CheckOMF1372;
    QCheckBox* CheckTVA21;
    QCheckBox* CheckTVA19;
    QCheckBox* CheckTVA20;
    QCheckBox* CheckTVA24;
    QCheckBox* CheckTVAINC;  // Check_TVAINC for purchases
    QPushButton* CmdJTVAOKu;
    QPushButton* cmdAnulare;

protected:
    DialogJurnal(Parte parte, QWidget* parent);

    // Placed in a child frame, the window gives the frame a title and a close box only.
    bool event(QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void cotaClick(Cota cota, bool bifata);
    void CmdJTVAOKu_Click();
    void raporteaza(const platform::Error& eroare) const;

    Parte parte_;
    const TexteDialog& texte_;
};

}  // namespace vat::ui
