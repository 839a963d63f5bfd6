#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace controls {
class GridView;
class RecordsetModel;
class extTDBGrid;
}  // namespace controls

namespace settlement {

// "Marcare manuala": a partner's lines on one account for a period and a view, ticked in the
// grid's LITM column and written by "Ok" when the ticked debits equal the ticked credits. A
// maximised child of the main window.
class frmPrelMMa : public QWidget {
    Q_OBJECT

public:
    explicit frmPrelMMa(QWidget* parent = nullptr);

    // Leaving the partner list: the account choice cleared, the partner's accounts listed. No
    // partner chosen is left for the search to refuse.
    void cboTerti_LostFocus();
    // "Cautare", and leaving the account list with an account chosen: the search.
    void Cautare();

    QWidget* fraInput;
    QComboBox* cboTerti;
    QComboBox* cboCont;
    QDateEdit* dtInceput;
    QDateEdit* dtSfarsit;
    QRadioButton* Option1[3];
    controls::GridView* TDBGrid1;
    controls::extTDBGrid* extTDBGrid;
    QWidget* picButtons;
    QPushButton* cmdUp;
    QPushButton* cmdDown;
    QLabel* lblNo;
    QPushButton* cmdCauta;
    QPushButton* cmdDemarcare;
    QPushButton* cmdValidare;
    QPushButton* cmdIesire;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildInput();
    void setColumns();
    void sizeColumns();
    void Form_Load();
    void fillAccounts(const QString& keep);
    void TotaluriMarcate();
    void cmdDemarcare_Click();
    void cmdValidare_Click();
    void sortBy(int sortType, const QString& procedure);

    controls::RecordsetModel* rs;
    bool searched_ = false;  // the grid holds a search's rows
};

}  // namespace settlement
