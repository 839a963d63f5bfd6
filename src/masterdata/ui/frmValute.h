#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace controls {
class GridView;
class RecordsetModel;
class WriteThroughModel;
}  // namespace controls

namespace masterdata {

// The currencies and their rates: the latest rates of the selected currency (or its rate of a
// day) beside the list of currencies; "Adaugare" adds a rate or a currency as the options say,
// and the DEL key deletes the list's current currency after a question. A child window of the
// main window.
class frmValute : public QWidget {
    Q_OBJECT

public:
    explicit frmValute(QWidget* parent = nullptr);

    QWidget* picForm;
    controls::GridView* grdCursValuta;
    controls::GridView* grdValute;
    QGroupBox* fraCurs;
    QLabel* lblValuta;
    QLineEdit* txtCurs;
    QDateEdit* dteDataCurs;
    QGroupBox* fraValuta;
    QLineEdit* txtCodValuta;
    QLineEdit* txtDenumireValuta;
    QWidget* fraInput;
    QComboBox* cboNumarCursuri;
    QRadioButton* optCurs;
    QRadioButton* optValuta;
    QWidget* picButtons;
    QPushButton* cmdAdauga;
    QPushButton* cmdCautaCurs;
    QPushButton* cmdIesire;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void Form_Load();
    void grdValute_RowColChange(int row);
    void grdValute_BeforeDelete();
    void cmdCautaCurs_Click();
    void cmdAdauga_Click();
    void showFrame();
    void AfiseazaCursuri();
    void AdaugaCurs(double rate);
    void AdaugaValuta();

    controls::WriteThroughModel* adoValute;
    controls::RecordsetModel* adoCursValute;
    QStackedWidget* frames_;  // fraCurs or fraValuta, as the option says
    QString selectedCode_;
};

}  // namespace masterdata
