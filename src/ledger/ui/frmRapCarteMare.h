#pragma once

#include <QWidget>

#include "ledger/CostCentreLedger.h"
#include "ledger/LedgerRequest.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ledger {

// "Listare Carte Mare": sets up a general ledger print (the kind, the account range, the
// journal, the cost-centre range, the period and the print options) and runs it on OK; it stays
// open for the next one. One child window of the main window, of a fixed size.
class frmRapCarteMare : public QWidget {
    Q_OBJECT
public:
    explicit frmRapCarteMare(QWidget* parent = nullptr);

    // "&Tip"
    QGroupBox* frmOptiuni;
    QRadioButton* optGlobala;
    QRadioButton* optPartiala;
    QRadioButton* optUnjurnal;
    QRadioButton* optClienti;
    QRadioButton* optFurnizori;
    QRadioButton* optCC;
    QRadioButton* OptTR;        // hidden
    QRadioButton* optOperatie;  // hidden
    // "&Conturi"
    QGroupBox* fraConturi;
    QComboBox* cboContdela;
    QComboBox* cboContla;
    // "J&urnal"
    QGroupBox* fraJurnal;
    QComboBox* cboCodJurnal;
    // "Centre de co&st", shown for the cost-centre kind only
    QGroupBox* frmCC;
    QComboBox* cboPrimCC;
    QComboBox* cboUltimCC;
    // "Operatie", hidden
    QGroupBox* fraOperatie;
    QComboBox* cboCodOperatieDeLa;
    QComboBox* cboCodOperatieLa;
    // "&Optiuni"
    QGroupBox* fraDiverse;
    QCheckBox* ckbDeviza;
    QComboBox* cboCodDeviza;
    QCheckBox* ckbCumuliant;
    QCheckBox* ckbAfisSoldPer;
    QCheckBox* ckbInregMarcate;
    QCheckBox* chkDetaliiCont;
    QLabel* lblFont;
    QComboBox* cbxFont;
    // "Pe&rioada"
    QGroupBox* fraData;
    QDateEdit* DTPickerdela;
    QDateEdit* DTPickerla;
    QPushButton* cmdCMOK;
    QPushButton* cmdCMCancel;

    // TipCarteMare
    LedgerKind kind() const { return TipCarteMare; }

    // The controls as the request reads them.
    LedgerRequest request() const;
    CostCentreLedgerRequest costCentreRequest() const;
    void runCostCentreLedger();

    // The ledger of the chosen kind from the controls as they stand: a refusal is shown and
    // leaves the window as it is.
    void cmdCMOK_Click();

protected:
    // Placed in a child frame, the window gives the frame a title and a close box only.
    bool event(QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void ActualizeazaControale();
    void selectKind(LedgerKind kind);
    void ckbDeviza_Click();

    LedgerKind TipCarteMare = LedgerKind::Global;
};

}  // namespace ledger
