#pragma once

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QTableView>
#include <array>
#include <vector>

#include "controls/AfiseazaMesaj.h"
#include "controls/GridColumn.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/EntryForm.h"
#include "controls/ui/EntryHeader.h"
#include "controls/ui/EntryPickers.h"
#include "controls/ui/GridView.h"
#include "data/KeyAccounts.h"
#include "data/PostingChecks.h"
#include "documents/DocumentValidation.h"
#include "documents/bank/GridEntry.h"
#include "documents/bank/Pickers.h"
#include "documents/bank/ui/AmountColumns.h"

class QGroupBox;

namespace controls {
class LeaveChecks;
}

namespace data {
struct AlegereCont;
}

namespace bank {

// What the bank and cash windows share over the entry form: the header of
// controls::entryHeader (its journal list, the currency frame, "Sold") and its checks, the
// journal's account under "Cont :", the cost-centre and treasury-code pickers, the payment and
// receipt columns (ColoaneSume) with their totals, a click on a cell as the rules tell it, and
// the save path's common steps. The window names its journal list, adds its own header columns
// and lists, and keeps its columns, its document's reading and writing, its checks and posting.
class TreasuryWindow : public controls::EntryForm {
    Q_OBJECT

public:
    QGroupBox* fraMoneda;
    QLineEdit* txtSoldBanca;
    QPushButton* CmdSold;
    // 0 the cost centres, 1 the treasury codes.
    std::array<controls::CellPicker*, 2> cboCentruCost;
    QLabel* lblCont;

protected:
    static constexpr int kColoanaExpl = 2;  // EXPL, the third column of both grids

    // The window `name` captioned `title`, its lines in the work table `tabelLinii`.
    TreasuryWindow(const QString& name, const QString& title, const QString& tabelLinii);

    // Building (TreasuryWindow.cpp). The header of controls::entryHeader into the members, the
    // journal list named `journals`; the bottom bar with its three commands, the tooltip of
    // "Stergere" and the caption and tooltip of the closing one given.
    controls::EntryHeader treasuryHeader(const QString& journals, const QString& lei,
                                         const QString& valuta);
    QWidget* treasuryBottomBar(const QString& stergeTip, const QString& close,
                               const QString& closeTip);
    void buildPickers() override;
    // The commands and the pickers' keys, once built.
    void conecteazaComenzile();
    void resizeEvent(QResizeEvent* event) override;

    // The header (TreasuryHeader.cpp); the checks on leaving its boxes are returned, for the
    // window to add its own.
    controls::LeaveChecks* conecteazaAntet();
    void cboJurnal_Click(int item);
    virtual void cboCodDevizaDenumire_Click() = 0;
    void dtpDataInr_Validate();
    // Leaving the rate (1): it must be a number.
    virtual bool txtFields_Validate(int index);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void cmdSold_Click();

    // The grid (TreasuryWindow.cpp): `columns`, the amount rules, the window's `hooks` beside
    // them; `campUtilizator` is the user name's field, `procTotaluri` names the totals in an
    // error report.
    void setHooks(std::vector<controls::GridColumn> columns, int plata, int incasare,
                  const QString& campUtilizator, const QString& procTotaluri,
                  controls::WriteThroughModel::Hooks hooks);
    virtual void TDBGrid1_PostEvent(const QModelIndex& cell) = 0;
    // Hides the lists of the flags (Lista).
    virtual void ascundeListe(unsigned liste);
    void totaluri() override;
    // What a click on a cell does (ClicCelula of the window's rules); false when it stopped at
    // its message.
    template <class Clic>
    bool aplicaClic(int row, const Clic& clic);
    // Shows a list of the window's own flag over the current cell.
    virtual void aratListaProprie(unsigned lista);
    virtual void FillListRefSuma(int row) = 0;

    virtual void cmdClose_Click() = 0;

    // "Salvare" (TreasurySave.cpp): the steps bank and cash share. The checks read the header
    // once (antet_) and what else they read (the month lock, the fiscal dates) and run the
    // window's refuzSalvare, its refusal shown with its focus; then the rate question, and the
    // till question over the user's rows of `tabelLinii_` against the journal's account, at the
    // posting's rate.
    bool verificaSalvarea() override;
    QString intrebareCurs() override;
    QString intrebareSoldCasa() override;
    // The window's checks (documents/DocumentValidation.h) over antet_ and `context`, to which it
    // adds the account roots.
    virtual documents::RefuzDocument refuzSalvare(documents::ContextValidare& context) = 0;
    // The rate the posting values a currency document at.
    virtual double cursPostare() const = 0;
    // The posting's header (AntetPostare) from antet_, at cursPostare.
    template <class Postare>
    Postare antetPostare() const {
        Postare postare;
        postare.jurnal = antet_.jurnal;
        postare.doc = antet_.doc;
        postare.lei = optLei->isChecked();
        postare.codValuta = antet_.codValuta;
        postare.data = antet_.dataInr;
        postare.curs = cursPostare();
        return postare;
    }

    data::AntetDocumentSalvat antet_;  // the header as "Salvare" read it

    // The pickers (TreasuryPickers.cpp).
    void incarcaListe();
    void umpleTerti();
    void lstCont_Accept();
    virtual void AdaugaCont(const data::AlegereCont& ales) = 0;
    void lstTerti_Accept(bool click);
    virtual RefuzTert refuzulTertului(bool click) const = 0;
    virtual void AdaugaTert() = 0;
    // Cost centre (0) or treasury code (1) of the current line.
    void cboCentruCost_Accept(int index);

    data::RadaciniConturi radacini_;
    QComboBox* jurnale_ = nullptr;  // the window's journal list
    ColoaneSume sume_;              // PLATA and INCASARE
    controls::EntryPickers* pickers_ = nullptr;
    bool FormaIncarcata = false;
    bool ContCuTert = false;  // the last account taken from the list is a partner account
    bool FaraReferinte = false;

private:
    QString tabelLinii_;
};

template <class Clic>
bool TreasuryWindow::aplicaClic(int row, const Clic& clic) {
    ascundeListe(clic.ascunde);
    if (!controls::accepted(clic.mesaj)) return false;
    if (clic.explDoarCitire) TDBGrid1->setColumnLocked(kColoanaExpl, *clic.explDoarCitire);
    if (clic.sumeDoarCitire) {
        TDBGrid1->setColumnLocked(sume_.plata, *clic.sumeDoarCitire);
        TDBGrid1->setColumnLocked(sume_.incasare, *clic.sumeDoarCitire);
    }
    if (clic.golesteTextTerti) lstTerti->clearEditText();
    if (clic.interogareTerti) {
        interogareTerti_ = *clic.interogareTerti;
        umpleTerti();
    }
    if (clic.contCurent) {
        const int item =
            lstCont->findText(*clic.contCurent + QLatin1Char('-'), Qt::MatchStartsWith);
        if (item >= 0) lstCont->setCurrentIndex(item);
    }
    switch (static_cast<unsigned>(clic.deschide)) {
        case ListaCont:
            pickers_->showOver(*TDBGrid1, lstCont, 420);
            break;
        case ListaTerti:
            pickers_->showOver(*TDBGrid1, lstTerti, 320);
            break;
        case ListaCentruCost:
            pickers_->showOver(*TDBGrid1, cboCentruCost[0], 220);
            break;
        case ListaTrezorerie:
            pickers_->showOver(*TDBGrid1, cboCentruCost[1], 220);
            break;
        case ListaReferinte:
            lstRefSuma->setEnabled(true);
            FillListRefSuma(row);
            if (!FaraReferinte) lstRefSuma->showOver(TDBGrid1->currentCellRect());
            break;
        default:
            aratListaProprie(clic.deschide);
            break;
    }
    return true;
}

}  // namespace bank
