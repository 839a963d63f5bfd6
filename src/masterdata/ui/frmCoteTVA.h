#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace controls {
class GridView;
class RecordsetModel;
}  // namespace controls

namespace masterdata {

// "Cote TVA": the VAT rates of the open company, each with its VAT account, and the frame to
// add one; "Stergere" deletes the current rate. A child window of the main window.
class frmCoteTVA : public QWidget {
    Q_OBJECT

public:
    explicit frmCoteTVA(QWidget* parent = nullptr);

    controls::GridView* grdDataGrid;
    QGroupBox* fraInput;
    QComboBox* cboCont;
    QLineEdit* txtProcent;
    QPushButton* cmdAdauga;
    QPushButton* cmdSterge;
    QPushButton* cmdIesire;

private:
    void buildControls();
    void Form_Load();
    void cmdAdauga_Click();
    void cmdSterge_Click();

    controls::RecordsetModel* datPrimaryRS;
};

}  // namespace masterdata
