#pragma once

#include <QWidget>
#include <optional>

#include "management/BudgetTotals.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class GridView;
class RecordsetModel;
class extTDBGrid;
}  // namespace controls

namespace management::ui {

class RateBox;

// "Executie bugetara": each cost centre's monthly budget beside what the journal realised, for
// the fiscal year when it opens and for a period within it on "Calculeaza", in lei or divided
// by a currency's rate, with column totals in the footers; the selected rows printed and copied
// to ExecutieBuget.htm. Every computation writes the realised months and totals of vu_CC_VAL.
class frmRapBuget : public QWidget {
    Q_OBJECT

public:
    explicit frmRapBuget(QWidget* parent = nullptr);
    ~frmRapBuget() override;

    QFrame* frmHeader;
    QLabel* lblDt1;
    QDateEdit* Dt1;
    QLabel* lblDt2;
    QDateEdit* Dt2;
    QLabel* lblDeviza;
    QComboBox* cboDeviza;
    QLabel* lblCurs;
    QLineEdit* txtCurs;
    QPushButton* CmdArata;
    controls::GridView* grdDetalii;
    controls::extTDBGrid* extTDBGrid;
    QWidget* picButtons;
    QPushButton* cmdListare;
    QPushButton* cmdClose;

private:
    void buildControls();
    void Form_Load();
    void CmdArata_Click();
    void cmdListare_Click();
    // The codes to compute; false (with the message) when there are none or they cannot be read.
    bool haveCodes(const QString& procedure);
    // The pass over the period and its rows; none when it failed (reported naming pRealizat).
    std::optional<platform::db::Recordset> pass();
    void showRows(platform::db::Recordset rows, std::optional<double> divisor);
    void showFooters(const BudgetTotals& totals);
    void reportError(const platform::Error& error, const QString& procedure);

    platform::db::Connection db_;
    controls::RecordsetModel* rows_;
    RateBox* rate_;
};

}  // namespace management::ui
