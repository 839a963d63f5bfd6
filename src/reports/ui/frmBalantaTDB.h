#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "platform/db/Recordset.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace controls {
class GridView;
class RecordsetModel;
enum class HtmlWrite;
}  // namespace controls

namespace reports {

// "Balanta": one computed trial balance in a read-only grid, its first column frozen, the sums of
// the account rows in the footers (class and subclass totals bold and left out), the row count
// below; "Listare" prints the grid and writes its HTML copy ("Balanta.htm" proposed) to the file
// the user chooses, the grid's pop-up "Printare" prints it and adds the copy to the file chosen.
// The column widths are kept per layout in the program folder.
// The request sets, in this order, TipBalanta, SolduriInitiale, NrColoaneBalanta, titlu,
// Interval and Recordset, then shows it modally; it opens maximised.
class frmBalantaTDB : public QDialog {
    Q_OBJECT
public:
    explicit frmBalantaTDB(QWidget* parent = nullptr);
    ~frmBalantaTDB() override;

    void setTipBalanta(int kind);  // 3 accounts, other kinds partners
    void setSolduriInitiale(bool opening);
    // 1: 4 amount columns, 2: 8. Builds the columns, with the widths the layout's file keeps.
    void setNrColoaneBalanta(int layout);
    void setTitlu(const QString& title);
    void setInterval(const QString& period);
    // Shows the rows; those whose TOTAL field is true are the class and subclass totals.
    void setRecordset(platform::db::Recordset rows);

    // Saves the column widths, then closes.
    void done(int result) override;

    controls::GridView* grdBalanta;
    QWidget* picButtons;
    QLabel* lblNo;
    QPushButton* cmdListare;
    QPushButton* cmdClose;
    QMenu* mnuPrint;
    QAction* mnuPrintare;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetGridColumns();
    void applyWidths();
    void GetTotalsCols();
    void ColWidths2File();
    void mnuPrintare_Click();
    void cmdListare_Click();
    void listBalance(controls::HtmlWrite copy);

    int tipBalanta_ = 3;
    bool solduriInitiale_ = false;
    int nrColoane_ = 2;
    QString titlu_;
    QString interval_;
    std::vector<int> widths_;  // of the columns, in pixels
    bool fitted_ = false;      // the columns fitted to the grid once shown
    std::unique_ptr<controls::RecordsetModel> model_;
};

}  // namespace reports
