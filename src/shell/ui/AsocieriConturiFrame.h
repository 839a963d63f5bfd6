#pragma once

#include <QGroupBox>
#include <cstdint>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace controls {
class GridView;
class RecordsetModel;
}  // namespace controls

namespace shell {

// The frame "Conturi" of the company parameters form: the revenue accounts associated with one
// kind of export or exempt revenue at a time, added, changed and deleted one by one, each
// change written at once.
class AsocieriConturiFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit AsocieriConturiFrame(QWidget* parent = nullptr);

    // The last step of the form's load: the first kind's associations and the account list.
    void load();

    QRadioButton* opt1;
    QRadioButton* optConturivex;
    QRadioButton* opt3;
    QRadioButton* opt2;
    controls::GridView* grdConturi;
    QComboBox* cboContAsociere;
    QPushButton* cmdAdaugare;
    QPushButton* cmdSaveCont;
    QPushButton* cmdSterge;

private:
    void GetRecordset();
    void moveComplete(int row);
    void cmdAdaugare_Click();
    void cmdSterge_Click();
    void UpdateAsocieri(bool adding);
    void clearAccount();
    // ID_Asociere of the grid's current row; -1 when no stored row is current.
    std::int64_t currentRowId() const;

    controls::RecordsetModel* model_;
    int kind_ = 0;
    std::int64_t currentId_ = -1;  // -1 while a new association is being entered
};

}  // namespace shell
