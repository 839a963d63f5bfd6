#pragma once

#include <QWidget>
#include <cstdint>

class QComboBox;
class QPushButton;
class QStackedLayout;
class QTreeWidget;
class QTreeWidgetItem;

namespace statements::ui {

// "pctASOC": the links of the row selected in the designer's tree. A total row shows its row
// links (pctAsocRanduri), any other row its account links (pctConturi). The buttons act on the
// row of the tree's current node: they write first, then move the items between the lists;
// loadRow reads the lists again.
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
    void layOut();
    void connectHandlers();
    void PopulatelstConturi(std::int64_t idRow);
    void PopulateLstRowAsoc(std::int64_t idRow, int code);
    void cmdContDreapta_Click();
    void cmdContStanga_Click();
    void cmdDreapta_Click();
    void cmdStanga_Click();
    void cmdStergeAsoc_Click();

    // The row of the tree's selected node and the code of its form; false for another node.
    bool selectedRow(std::int64_t& idRow, int& code) const;

    QTreeWidget* tree_;
    QStackedLayout* views_ = nullptr;
};

}  // namespace statements::ui
