#pragma once

#include <QDialog>
#include <vector>

#include "closing/MonthLocks.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace closing::ui {

// "Inchidere luna": the calendar years of the financial year, each with its twelve months, a
// tick on every closed month; "Ok" stores the ticks of the years shown (only a user of type 0
// may change them) and closes. A new modeless window owned by the main window at each opening.
class frmInchideri : public QDialog {
    Q_OBJECT

public:
    // The role of a node's key ("K2024", "M2024-3") and of a month node's tag (1 to 12).
    static constexpr int kKeyRole = Qt::UserRole;
    static constexpr int kTagRole = Qt::UserRole + 1;

    explicit frmInchideri(QWidget* parent = nullptr);

    QTreeWidget* tvwInchideri;
    QPushButton* cmdOK;
    QPushButton* cmdIesire;

private:
    void Form_Load();
    void IncarcaInchideri();
    void NodeCheck(QTreeWidgetItem* node);
    void cmdOK_Click();
    void pSave();
    std::vector<YearLocks> ticked() const;
};

}  // namespace closing::ui
