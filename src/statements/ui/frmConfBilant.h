#pragma once

#include <QWidget>

class QGroupBox;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

namespace statements::ui {

class AssociationPanel;
class FormsPanel;
class PairsPanel;
class PrintPanel;
class RowsPanel;

// "Configurare Formulare", the statement forms designer: the tree of the forms and their rows
// on the left, on the right the panel of the selected node: the forms for the root; for a form
// the options frame over its rows, its pairs or its print; the links of a row for a row. The
// tree is read once, when the window opens, and then follows the panels' changes. A new child
// of the main window at each opening, maximised.
class frmConfBilant : public QWidget {
    Q_OBJECT

public:
    explicit frmConfBilant(QWidget* parent = nullptr);

    QTreeWidget* treeFormulare;
    QStackedWidget* panels;  // the right-hand column
    FormsPanel* pctFormulare;
    QWidget* pctFormular;  // a form's: the options frame over the option's panel
    QGroupBox* frmAntet;   // "Configurare Randuri / Tiparire"
    QRadioButton* optADD;
    QRadioButton* optPerechi;
    QRadioButton* optTiparire;
    QStackedWidget* optionPanels;
    RowsPanel* pctRows;
    PairsPanel* pctRanduriPerechi;
    PrintPanel* pctTiparire;
    AssociationPanel* pctASOC;

    // Shows and fills the panel of the tree's selected node, whose key is `key`; nothing when
    // that node's panel is the one shown last.
    void PutPictureBox(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PopulateTree();
    void showOption();

    QString lastNodeKey_;
};

}  // namespace statements::ui
