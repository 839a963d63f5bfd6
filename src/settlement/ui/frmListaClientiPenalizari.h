#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;

namespace controls {
class BandedGrid;
class BandedModel;
}  // namespace controls

namespace settlement {

struct PenaltyRequest;

// "Penalizari clienti": the late-payment penalties up to a date, for one partner or all, each
// partner's row opening onto its overdue debt lines, with the totals in the footers; printed
// for the selected rows and copied to Penalizari.htm. The client list is read again at each
// activation. Writes nothing to the company file.
class frmListaClientiPenalizari : public QWidget {
    Q_OBJECT

public:
    explicit frmListaClientiPenalizari(QWidget* parent = nullptr);
    ~frmListaClientiPenalizari() override;

    QFrame* frmAntet;
    QLabel* Label_0;
    QDateEdit* DTPicker;
    QCheckBox* chkClient;
    QComboBox* cboClient;
    QPushButton* cmdArata;
    controls::BandedGrid* grdPenalizari;
    QWidget* picButtons;
    QPushButton* cmdListare;
    QPushButton* cmdIesire;

protected:
    bool event(QEvent* event) override;

private:
    void Form_Activate();
    void chkClient_Click();
    void cmdArata_Click();
    void pFill(const PenaltyRequest& request);
    void cmdListare_Click();

    controls::BandedModel* rows_;
};

}  // namespace settlement
