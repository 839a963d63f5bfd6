#pragma once

#include <QString>
#include <QWidget>

#include "platform/Error.h"
#include "platform/Variant.h"

class QPushButton;

namespace controls {
class GridView;
class WriteThroughModel;
}  // namespace controls

namespace masterdata {

// The budget rows of one code, CodBUG, edited in place: a row is written when it is left, DEL
// deletes the current row and "Stergere" all rows of the code. Every row takes the code. A code
// without budget rows gets a new-row line that starts with the code; a code that has rows gets
// none for as long as the window is open. A maximised child of the main window, one more at
// each "Buget" of the code window. Reading the rows may fail: the error reaches the caller.
class frmCentreCostVal : public QWidget {
    Q_OBJECT

public:
    explicit frmCentreCostVal(const QString& codBug, QWidget* parent = nullptr);

    const QString CodBUG;
    controls::GridView* grdDataGrid;
    QPushButton* cmdSterge;
    QPushButton* cmdIesire;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void cmdSterge_Click();
    void grdDataGrid_KeyDown();
    bool grdDataGrid_BeforeColUpdate(int row, int column, const platform::Variant& value);
    void reportGridError(const platform::Error& error, const QString& procedure);

    controls::WriteThroughModel* datPrimaryRS;
    QString gridProcedure_;  // the grid's handler whose write is under way
};

}  // namespace masterdata
