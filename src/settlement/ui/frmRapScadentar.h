#pragma once

#include <QString>
#include <QWidget>

#include "settlement/SituationRequest.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace settlement {

// "Situatie Terti": chooses the partners, the period and the filters of the partner situation
// and shows it, or the invoice follow-up with "Detalii Marca", on "Ok"; it stays open for the
// next run. One child window of the main window, of a fixed size.
class frmRapScadentar : public QWidget {
    Q_OBJECT
public:
    explicit frmRapScadentar(QWidget* parent = nullptr);

    // "Filtrare Terti"
    QGroupBox* fraTerti;
    QRadioButton* optToti;
    QRadioButton* optDetalii;
    QGroupBox* frmDetalii;
    QCheckBox* optFurnizori;
    QCheckBox* optClienti;
    QCheckBox* optPersonal;
    QCheckBox* optCreditori;
    QCheckBox* optDebitori;
    QCheckBox* chkDetalii;
    QCheckBox* chkDetaliiMarca;
    // "Filtrare dupa Data"
    QGroupBox* fraData;
    QRadioButton* optEmitere;
    QRadioButton* optScandenta;
    QDateEdit* DTPickerdela;
    QDateEdit* DTPickerla;
    // "Clienti/Furnizori"
    QGroupBox* fraClienti;
    QComboBox* cboTertDeLa;
    QComboBox* cboTertLa;
    QLineEdit* txtCod;
    QLineEdit* txtCodTertAuxiliar;
    // "Optiuni"
    QGroupBox* fraOptiuni;
    QCheckBox* ckbDeviza;
    QComboBox* cboCodDeviza;
    QCheckBox* chkFacturiNeonorate;
    QCheckBox* chkCC;
    QComboBox* cboCC;  // cost centres by title, the code as each entry's data
    QCheckBox* chkCodSucursala;
    QLineEdit* txtCodSucursala;
    // "Jurnal"
    QGroupBox* fraJurnal;
    QCheckBox* ckbJurnal;
    QComboBox* cboJurnalVanzare;
    QPushButton* cmdJurnalOK;
    QPushButton* cmdJurnalCancel;

    // The controls as the run reads them.
    SituationChoices choices() const;

    // The report of the choices as they stand: a refusal or an error is shown and leaves the
    // window as it is.
    void cmdJurnalOK_Click();

protected:
    bool event(QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void optToti_Click();
    void kindBox_Click();
    void cboTertDeLa_Click(int position);
    void fillPartners(QComboBox& list);
    PartnerKinds kinds() const;

    QString TipuriTerti;
};

}  // namespace settlement
