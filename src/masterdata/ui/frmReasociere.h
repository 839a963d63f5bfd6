#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace masterdata {

// "Reasociere Cont": moves every journal line of the old account to the new one, which the chart
// of accounts must hold. A modeless dialog of fixed size, kept open after each run.
class frmReasociere : public QDialog {
    Q_OBJECT

public:
    explicit frmReasociere(QWidget* parent = nullptr);

    QLineEdit* TextContV;
    QLineEdit* TextContN;
    QPushButton* cmdExport;
    QPushButton* cmdIesire;

private:
    void cmdExport_Click();
};

}  // namespace masterdata
