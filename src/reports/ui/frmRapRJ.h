#pragma once

#include <QWidget>

#include "reports/JournalRegister.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace reports {

// "Registru Jurnal": the month's journal register, or its detailed forms by accounts or by
// corresponding accounts, each shown as a modal preview; the window stays open for the next.
class frmRapRJ : public QWidget {
    Q_OBJECT
public:
    explicit frmRapRJ(QWidget* parent = nullptr);

    // The request as the controls stand.
    JournalRegisterRequest request() const;

    QDateEdit* LunaAn;
    QGroupBox* Frame1;
    QCheckBox* CheckToate;
    QComboBox* cboCodJurnal;
    QGroupBox* Frame0;
    QCheckBox* chkDetalii;
    QLineEdit* txtNrCaractere;
    QCheckBox* chkCorespondenta;
    QPushButton* CmdOK;
    QPushButton* cmdAnulare;

protected:
    // Placed in a child frame, the window gives the frame a title and a close box only.
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void CheckToate_Click();
    bool txtNrCaractere_Validate();
    void cmdOK_Click();
    void ListareRJDetalii(const JournalRegisterRequest& request);
};

}  // namespace reports
