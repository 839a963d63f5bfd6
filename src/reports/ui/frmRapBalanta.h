#pragma once

#include <QWidget>

#include "platform/db/Recordset.h"
#include "reports/BalanceRequest.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace reports {

// The window "Listare Balanta": asks for a synthetic, analytic or partner trial balance and
// shows each one computed in a new modal balance grid; it stays open for the next one. One
// child window of the main window, of a fixed size.
class frmRapBalanta : public QWidget {
    Q_OBJECT
public:
    explicit frmRapBalanta(QWidget* parent = nullptr);

    // "Tip Balanta"
    QRadioButton* optSintetica;
    QRadioButton* optPartiala;
    QRadioButton* optClienti;
    QRadioButton* optFurnizori;
    QRadioButton* optDebitori;
    QRadioButton* optCreditori;
    // "Perioada"
    QDateEdit* DTPickerdela;
    QDateEdit* DTPickerla;
    // "Conturi"
    QComboBox* cboContdela;
    QComboBox* cboContla;
    // "Conditii"
    QCheckBox* ckbDeviza;
    QComboBox* cboCodDeviza;
    QCheckBox* ckbSoldInitiale;
    QLineEdit* txtNrCaractere;
    QCheckBox* ChkCC;
    QComboBox* cboCC;
    QLineEdit* TextCC;
    // "Optiuni"
    QRadioButton* Opt4Col;
    QRadioButton* Opt8Col;
    QCheckBox* OptionDupaCont;
    QPushButton* cmdBalantaOK;
    QPushButton* cmdBalantaCancel;

    // Computes the balance asked for and shows it in a new balance grid, modally; a refusal, an
    // empty balance or a failure is told instead.
    void cmdBalantaOK_Click();

protected:
    // Placed in a child frame, the window gives the frame a title and a close box only.
    bool event(QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void InitializareOptiuni();
    void selectKind(BalanceKind kind);
    void ckbDeviza_Click();
    void ChkCC_Click();
    void cboCC_Click(int index);
    bool txtNrCaractere_Validate();

    BalanceKind kind() const;
    BalanceRequest readRequest() const;
    void AfisareBalanta(platform::db::Recordset rows, const BalanceRun& run, bool openingBalances);

    AccountBounds bounds_;  // ContDeLa and ContPanaLa, kept from one run to the next
};

}  // namespace reports
