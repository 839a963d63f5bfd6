#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace controls {
class GridView;
class WriteThroughModel;
}  // namespace controls

namespace shell {

// The users of the open company: the list (edited in place, each row written when it is left),
// and the frame to add a user; "Stergere" deletes the list's current user. The built-in user
// "admin" can be neither deleted nor given another type. A child window of the main window.
// Reading the list when the window opens may fail: the error reaches the caller.
class frmUtilizatori : public QWidget {
    Q_OBJECT

public:
    explicit frmUtilizatori(QWidget* parent = nullptr);

    controls::GridView* grdDataGrid;
    QLineEdit* txtNume;
    QLineEdit* txtParola;
    QComboBox* cboTip;
    QPushButton* cmdAdauga;
    QPushButton* cmdSterge;
    QPushButton* cmdIesire;

private:
    void Form_Load();
    void cmdAdauga_Click();
    void cmdSterge_Click();
    void cmdIesire_Click();
    bool grdDataGrid_BeforeColEdit(int row, int column);

    controls::WriteThroughModel* datPrimaryRS;
};

}  // namespace shell
