#pragma once

#include <QDialog>

#include "platform/db/Connection.h"

class QDateEdit;
class QGroupBox;
class QPushButton;
class QWidget;

namespace shell {

// The window "Export": writes the open company's branch exchange file for the chosen period
// (a head office's file holds master data only). Opens on the fiscal year.
class frmExport : public QDialog {
    Q_OBJECT
public:
    explicit frmExport(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QDateEdit* dtDataDeLa;
    QDateEdit* dtPanaLa;
    QWidget* picButtons;
    QPushButton* cmdExport;
    QPushButton* cmdIesire;

    // Exports with the moment of the click; "Export cu succes" once the file is written.
    void cmdExport_Click();

private:
    void Form_Load();

    platform::db::Connection connection_;  // the export runs on it
    QString databasesFolder_;
};

}  // namespace shell
