#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shell {

// The backup window "Salvare baza de date": the path of the copy (chosen with "Cautare")
// and "Ok", which copies the company file into that path's folder; it stays open after a copy.
class frmSalvare : public QDialog {
    Q_OBJECT
public:
    explicit frmSalvare(QWidget* parent = nullptr);

    QLineEdit* txtCale;
    QPushButton* cmdOpen;
    QPushButton* cmdOK;
    QPushButton* cmdIesire;

private:
    void cmdOpen_Click();
};

}  // namespace shell
