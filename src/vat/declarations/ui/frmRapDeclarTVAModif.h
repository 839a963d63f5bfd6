#pragma once

#include <QWidget>

#include "controls/ui/TableReaders.h"
#include "platform/db/Connection.h"

class QPushButton;

namespace controls {
class GridView;
class WriteThroughModel;
}  // namespace controls

namespace vat::declarations::ui {

// "Modificare Decont TVA", followed by the months computed when known: the user's computed VAT
// return rows, read when the window opens and again each time the return window computes them,
// their amounts corrected in place (a row written when it is left, refused when another window
// changed it since it was read; what is no amount refused, an emptied amount 0); a cell that does
// not apply shows "x". Rows are neither added nor deleted, their number and text stay as
// computed. A child of the main window with a fixed border, on a white background.
class frmRapDeclarTVAModif : public QWidget, public controls::ShowsTable {
    Q_OBJECT

public:
    explicit frmRapDeclarTVAModif(QWidget* parent = nullptr);

    controls::GridView* dbgDecTVA;
    QPushButton* cmdAnulare;

    // Names in the caption the months the rows were computed for; none when empty.
    void arataLuni(const QString& luni);

    QString shownTable() const override;
    void readAgain() override;

protected:
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void cmdAnulare_Click();

    platform::db::Connection db_;
    controls::WriteThroughModel* model_ = nullptr;
};

}  // namespace vat::declarations::ui
