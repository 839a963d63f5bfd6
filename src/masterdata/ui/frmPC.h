#pragma once

#include <QWidget>

#include "platform/Variant.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace controls {
class GridView;
class WriteThroughModel;
}  // namespace controls

namespace platform {
class Error;
}

namespace masterdata {

// "Plan de Conturi": the chart of accounts in a grid whose titles, cost centres and usability
// are edited in place (each row written when it is left), the frame to add an account, the
// deletion of the current account when nothing uses it, the print of the chart and the refresh
// of its turnovers up to a date. A maximised child window of the main window.
class frmPC : public QWidget {
    Q_OBJECT

public:
    explicit frmPC(QWidget* parent = nullptr);

    controls::GridView* grdDataGrid;
    QGroupBox* fraCont;
    QLineEdit* txtCont;
    QLineEdit* txtTitlu;
    QLineEdit* txtCC;
    QComboBox* cboCentruCost;
    QDateEdit* DTPicker;
    QPushButton* cmdAdauga;
    QPushButton* cmdPrint;
    QPushButton* cmdSterge;
    QPushButton* cmdActualizare;
    QPushButton* cmdIesire;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void showAccount(const QString& code);
    void cmdAdauga_Click();
    void cmdSterge_Click();
    void cmdActualizare_Click();
    void cmdPrint_Click();
    void txtCC_Click();
    void cboCentruCost_Click(int index);
    bool grdDataGrid_BeforeColUpdate(int column, const platform::Variant& value);
    void reportError(const platform::Error& error, const QString& procedure);

    controls::WriteThroughModel* datPrimaryRS;
};

}  // namespace masterdata
