#pragma once

#include <QWidget>

class QDateEdit;
class QGroupBox;
class QPushButton;
class QTreeWidget;

namespace statements::ui {

// The designer's print panel `pctTiparire`, for the form of the tree's selected node:
// "Calcul" evaluates it for the period with the rows' constants, "Modificare" corrects the
// evaluation and computes the totals again, "Listare" prints it titled with the node's text.
// The period opens on the company's fiscal year.
class PrintPanel : public QWidget {
    Q_OBJECT

public:
    PrintPanel(QTreeWidget* tree, QWidget* parent);

    QGroupBox* fraTiparire;  // "Tiparire"
    QDateEdit* dtDataDeLa;
    QDateEdit* dtDataPanaLa;
    QPushButton* cmdRecalcul;
    QPushButton* cmdModificare;
    QPushButton* cmdOK;

private:
    int code() const;  // of the selected form node
    void cmdRecalcul_Click();
    void cmdModificare_Click();
    void cmdOK_Click();

    QTreeWidget* tree_;
};

}  // namespace statements::ui
