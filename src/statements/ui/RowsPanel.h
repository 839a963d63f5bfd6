#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The designer's rows panel of one form: its rows in order, the editor of one row, adding,
// saving, moving and deleting rows, and clearing the form's row links. Row nodes of the
// designer's tree follow the saves and deletions.
namespace statements::ui {

class RowsPanel : public QWidget {
    Q_OBJECT
public:
    RowsPanel(QTreeWidget* tree, QWidget* parent);

    // Shows the rows of form `code` and a new row ready at their end.
    void loadForm(int code);

    QTreeWidget* lstRows;
    QPushButton* cmdUP;
    QPushButton* cmdDown;
    QGroupBox* frmRows;
    QComboBox* cboTip;
    QLineEdit* txtIndex;  // "Ordine"
    QPlainTextEdit* txtDROW_Bold;
    QLineEdit* txtDROW;
    QLineEdit* txtNrRand;
    QComboBox* cboOp;
    QLineEdit* txtConstanta;
    QPushButton* cmdSave;
    QPushButton* cmdAdaugaRand;
    QPushButton* cmdStergeAsocieri;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PopulateListView(int code);
    void lstRows_ItemClick(QTreeWidgetItem* item);
    void lstRows_KeyDown();
    void cmdAdaugaRand_Click();
    void cmdSave_Click();
    void cmdUP_Click();
    void cmdDown_Click();
    void MoveItem(QTreeWidgetItem* first, QTreeWidgetItem* second);
    bool txtConstanta_Validate();
    void cmdStergeAsocieri_Click();

    QTreeWidget* tree_;
    int code_ = 0;
};

}  // namespace statements::ui
