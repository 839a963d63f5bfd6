#pragma once

#include <QWidget>

#include "platform/db/Connection.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class BandedGrid;
class BandedModel;
}  // namespace controls

namespace management {
struct ReopeningAgeing;
}

namespace management::ui {

class RateBox;

// "Tablou de bord": at a date, what the company has to receive and to pay by age beside its
// stocks, cash and bank, in lei or in a currency, each category opening onto its partners or
// accounts, with the net sums in the footers and, above the grid and on the print, a notice naming
// the categories whose balances carried by a year reopening are aged from its day; the selected
// rows (every row when none is) printed and copied to Tablou.htm. The work tables live on the
// window's own connection, kept while it is open.
class frmTablouBord : public QWidget {
    Q_OBJECT

public:
    explicit frmTablouBord(QWidget* parent = nullptr);
    ~frmTablouBord() override;

    QFrame* frmHeader;
    QLabel* lblData;
    QDateEdit* dtLuna;
    QLabel* lblDeviza;
    QComboBox* cboDeviza;
    QLabel* lblCurs;
    QLineEdit* txtCurs;
    QPushButton* CmdArata;
    QLabel* lblRedeschidere;  // balances of a reopening aged from its day, when shown
    controls::BandedGrid* grdDetalii;
    QWidget* picButtons;
    QPushButton* cmdListare;
    QPushButton* cmdClose;

private:
    void cmdArata_Click();
    void cmdListare_Click();
    void showReopeningNotice(const ReopeningAgeing& ageing);

    platform::db::Connection db_;
    controls::BandedModel* rows_;
    RateBox* rate_;
};

}  // namespace management::ui
