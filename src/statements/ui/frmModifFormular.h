#pragma once

#include <QDialog>

#include "platform/db/Connection.h"

class QGroupBox;
class QPushButton;

namespace controls {
class GridView;
class WriteThroughModel;
}  // namespace controls

namespace statements::ui {

// "Modificare Formular": the user's evaluated detail rows of one form, their number and two
// values corrected in place; a row is written when it is left or when the window closes, a
// failed write reported with the row kept as it was. "Tip rand" is shown, not edited. Shown
// modally through platform::execModal by the windows that then compute the totals again.
class frmModifFormular : public QDialog {
    Q_OBJECT

public:
    frmModifFormular(int codFormular, QWidget* parent = nullptr);

    const int CodFormular;
    QGroupBox* fraRand;
    controls::GridView* dgrModif;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // The pending row written before the window closes, whichever way it closes.
    void done(int result) override;

private:
    void Form_Load();
    void setHooks();

    platform::db::Connection db_;
    controls::WriteThroughModel* datPrimaryRS;
};

// The correction of the user's last evaluation of the form in frmModifFormular, then its totals
// made again from the stored rows (a failure named RecalculFormular of Module Module1).
void modificaFormular(int code, QWidget* parent);

}  // namespace statements::ui
