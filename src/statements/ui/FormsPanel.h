#pragma once

#include <QWidget>

#include "platform/db/Connection.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace controls {
class GridView;
class WriteThroughModel;
}  // namespace controls

namespace statements::ui {

// The designer's forms panel `pctFormulare`: the forms in code order, a name edited in the
// grid written when the row is left and shown by its tree node; adding a form (its node goes
// last under the root) and deleting the grid's current form with all that hangs on it.
class FormsPanel : public QWidget {
    Q_OBJECT

public:
    FormsPanel(QTreeWidget* tree, QWidget* parent);

    controls::GridView* grdFormulare;  // "COD" locked, "Nume Formular"
    QGroupBox* frmFormularInsert;
    QLineEdit* txtCod;
    QLineEdit* txtFormular;
    QPushButton* cmdAdauga;
    QPushButton* cmdStergeFormular;

private:
    void cmdAdauga_Click();
    void cmdStergeFormular_Click();
    void renameNode(int row);

    QTreeWidget* tree_;
    platform::db::Connection db_;
    controls::WriteThroughModel* rstFormulare;
};

}  // namespace statements::ui
