#pragma once

#include <QDialog>
#include <optional>

#include "data/ExchangeFile.h"
#include "platform/db/Connection.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace shell {

// The window "Import": choose a branch exchange file, see its header, and merge it into the
// open company file. Closes itself after the import's result.
class frmImport : public QDialog {
    Q_OBJECT
public:
    explicit frmImport(QWidget* parent = nullptr);

    QGroupBox* frmSelFile;
    QLineEdit* txtFileName;  // the chosen file's name without folder
    QPushButton* cmdSelFile;
    QGroupBox* frmInfo;
    QLineEdit* txtCodSocietate;
    QRadioButton* optDa;
    QRadioButton* optNu;
    QLineEdit* txtDeLa;
    QLineEdit* txtPanaLa;
    QWidget* picButtons;
    QPushButton* cmdImport;
    QPushButton* cmdIesire;

    void cmdSelFile_Click();
    void cmdImport_Click();

private:
    void showHeader();

    platform::db::Connection connection_;           // the import runs on it
    std::optional<data::exchange::Document> file_;  // the chosen file, read whole
};

}  // namespace shell
