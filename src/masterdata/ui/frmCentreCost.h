#pragma once

#include <QString>
#include <QWidget>

#include "masterdata/CostCentres.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace controls {
class GridView;
class WriteThroughModel;
}  // namespace controls

namespace masterdata {

// The cost centres, or the treasury codes when TIPCC is "T": the list (edited in place, each
// row written when it is left), the frame to add a code, "Buget" to open the budgets of the
// current code in a new window, "Stergere" to delete it. A maximised child of the main window;
// its list is the one TIPCC named when it was made. Reading the list may fail: the error
// reaches the caller.
class frmCentreCost : public QWidget {
    Q_OBJECT

public:
    explicit frmCentreCost(const QString& tipcc, QWidget* parent = nullptr);

    const QString TIPCC;  // " " cost centres, "T" treasury codes
    controls::GridView* grdDataGrid;
    QGroupBox* fraCC;
    QLineEdit* txtCod;
    QLineEdit* txtTitlu;
    QRadioButton* OptionDetaliu;
    QRadioButton* OptionTotal;
    QPushButton* cmdAdauga;
    QPushButton* cmdPlanificare;
    QPushButton* cmdSterge;
    QPushButton* cmdIesire;

private:
    void buildControls();
    void Form_Load();
    void cmdAdauga_Click();
    void cmdPlanificare_Click();
    void cmdSterge_Click();
    bool grdDataGrid_BeforeColUpdate(int row, int column, const platform::Variant& value);
    QString currentCode() const;
    void showList(int row);

    const CodeList list_;
    controls::WriteThroughModel* datPrimaryRS;
};

}  // namespace masterdata
