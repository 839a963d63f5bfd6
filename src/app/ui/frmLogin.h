#pragma once

#include <QDialog>
#include <array>

#include "data/CompanyListModel.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace app {

// The login window "Selectie Societate": the databases folder, the company list, the user
// name and the password. Loading it reads the folder (making the first company and its list
// at the first start) and the list.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // Set by a successful confirmation.
    bool OK = false;

    QGroupBox* Frame2;
    QLabel* Label1;
    QPushButton* cmdCauta;
    std::array<QLabel*, 2> lblLabels;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QTableView* TDBGrid1;
    QPushButton* cmdOK;
    QPushButton* cmdActualizare;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape does not close the window: only "Iesire" and the close box leave it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void IncarcaListaSocietati();
    void SalvareInRegistri(const QString& folder);
    void init();
    platform::Variant currentValue(const QString& column) const;

    void cmdCauta_Click();
    void cmdOK_Click();
    void cmdActualizare_Click();
    void cmdCancel_Click();

    data::CompanyListModel list_;
    // Set by "Actualizare" or the key left of "1"; holds while the window lives.
    bool actualizareFortata_ = false;
};

}  // namespace app
