#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shell {

// The restore window "Restaurare": the folder and the file of the chosen backup ("Cautare")
// and "Ok", which restores the company file from it and closes the window.
class frmRestaurare : public QDialog {
    Q_OBJECT
public:
    explicit frmRestaurare(QWidget* parent = nullptr);

    QLineEdit* txtDirector;
    QLineEdit* txtSourceSpec1;  // the file's name; its full path is the "tag" property
    QPushButton* cmdGetSourceSpec1;
    QPushButton* cmdOK;
    QPushButton* cmdIesire;

private:
    void cmdGetSourceSpec1_Click();
    void cmdOK_Click();
};

}  // namespace shell
