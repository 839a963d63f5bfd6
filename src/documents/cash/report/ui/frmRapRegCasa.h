#pragma once

#include <QWidget>

#include "documents/cash/report/CashRegisterRequest.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace cash::report {

// "Listare Registru de Casa": asks for a period, a cash account and lei or one currency, and
// shows the cash register in a preview, as many times as asked. One child window of the main
// window, of a fixed size, opened on the fiscal year and the company's cash account.
class frmRapRegCasa : public QWidget {
    Q_OBJECT
public:
    explicit frmRapRegCasa(QWidget* parent = nullptr);

    QGroupBox* fraData;
    QLabel* lblDela;
    QDateEdit* DTPickerdela;
    QLabel* lblLa;
    QDateEdit* DTPickerla;
    QGroupBox* fraConturi;
    QComboBox* cboCont;
    QGroupBox* fraDeviza;
    QCheckBox* ckbDeviza;
    QComboBox* cboCodDeviza;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // The controls as the run reads them.
    CashRegisterRequest request() const;
    void cmdOK_Click();

protected:
    // Placed in a child frame, the window gives the frame a title and a close box only.
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void pStareControale();
    void ckbDeviza_Click();
};

}  // namespace cash::report
