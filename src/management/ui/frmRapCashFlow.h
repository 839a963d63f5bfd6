#pragma once

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace management::ui {

// "Cash Flow": asks for a period and previews the cash flow of the bank and cash accounts, as
// many times as asked; opened on the fiscal year, a new modal dialog at each choice.
class frmRapCashFlow : public QDialog {
    Q_OBJECT
public:
    explicit frmRapCashFlow(QWidget* parent = nullptr);

    QGroupBox* fraData;
    QLabel* lblDatadela;
    QDateEdit* DTPickerdela;
    QLabel* lblDatapanala;
    QDateEdit* DTPickerla;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();

private:
    void Form_Load();
};

}  // namespace management::ui
