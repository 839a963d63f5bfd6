#pragma once

#include <QWidget>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace statements::ui {

// "pctASOC": the links of the row selected in the designer's tree. A total row shows its row
// links (pctAsocRanduri), any other row its account links (pctConturi). Linking and unlinking
// change the lists item by item after the write; the lists are read again by loadRow.
class AssociationPanel : public QWidget {
    Q_OBJECT

public:
    AssociationPanel(QTreeWidget* tree, QWidget* parent);

    // Fills and shows the row-links panel for a total row, else the account panel.
    void loadRow(std::int64_t idRow, int code, bool total);

    QWidget* pctConturi;
    QTreeWidget* lstConturiNeasoc;
    QComboBox* cboContOperator;
    QComboBox* cboContTip;
    QPushButton* cmdContDreapta;
    QPushButton* cmdContStanga;
    QTreeWidget* lstConturiAsoc;

    QWidget* pctAsocRanduri;
    QTreeWidget* lstRanduriNeasoc;
    QComboBox* cboOperator;
    QPushButton* cmdDreapta;
    QPushButton* cmdStanga;
    QPushButton* cmdStergeAsoc;
    QTreeWidget* lstAsoc;

private:
    void buildAccounts();
    void buildRows();
    void PopulatelstConturi();
    void PopulateLstRowAsoc(std::int64_t idRow, int code);
    void cmdContDreapta_Click();
    void cmdContStanga_Click();
    void cmdDreapta_Click();
    void cmdStanga_Click();
    void cmdStergeAsoc_Click();

    QTreeWidget* tree_;
    std::int64_t idRow_ = 0;
    int code_ = 0;
};

}  // namespace statements::ui
