#pragma once

#include <QWidget>

#include "platform/Variant.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace controls {
class GridView;
class WriteThroughModel;
}  // namespace controls

namespace platform {
class Error;
}

namespace masterdata {

struct JournalInput;

// "Jurnale": the journals of the open company in a grid edited in place (each row written when
// it is left), and the frame to add a journal or change the current one; "Stergere" deletes the
// current journal unless journal lines use it. A maximised child window of the main window.
class frmJurnale : public QWidget {
    Q_OBJECT

public:
    explicit frmJurnale(QWidget* parent = nullptr);

    controls::GridView* grdDataGrid;
    QGroupBox* fraInput;
    QLineEdit* txtCodJurnal;
    QLineEdit* txtTitluJurnal;
    QComboBox* cboCont;
    QComboBox* cboTip;
    QComboBox* CboFel;
    QPushButton* cmdAdauga;
    QPushButton* CmdModificare;
    QPushButton* cmdSterge;
    QPushButton* cmdIesire;

private:
    void buildControls();
    void Form_Load();
    JournalInput input() const;
    void showJournal(const QString& code);
    void cmdAdauga_Click();
    void CmdModificare_Click();
    void cmdSterge_Click();
    void grdDataGrid_RowColChange(int row);
    void regimesOfKind();
    bool grdDataGrid_BeforeColUpdate(int row, int column, const platform::Variant& value);
    void reportError(const platform::Error& error, const QString& procedure);

    controls::WriteThroughModel* datPrimaryRS;
};

}  // namespace masterdata
