#pragma once

#include <QString>

#include "controls/WriteThroughModel.h"
#include "controls/ui/EntryForm.h"
#include "data/KeyAccounts.h"
#include "vouchers/LineCounters.h"
#include "vouchers/LineEntry.h"
#include "vouchers/SaveFields.h"
#include "vouchers/Validation.h"
#include "vouchers/WorkLines.h"

class QCheckBox;
class QGroupBox;

namespace controls {
class ChoiceCombo;
class CodeBox;
}  // namespace controls

namespace vouchers {

class frmModelLista;

// "Diverse": the user's miscellaneous voucher being typed, its header above and its lines in an
// entry grid whose account, partner and cost centre come from lists dropped over the cell. The
// lines are written to vu_Div as the grid leaves them; the header is stored in vu_Div2 when the
// window closes, so the voucher comes back as it was left. Beside the entry form: the due date,
// VAT on collection, the VAT mode and the opening balance option, "Soldare" and the templates;
// its pickers answer keys and clicks of their own, and the grid's order follows the VAT lines.
class frmDiverse : public controls::EntryForm {
    Q_OBJECT

public:
    // The grid's columns, in order. The first eight are those of every entry window; each window
    // names its own, for its code and tests.
    enum Coloana {
        kNrLinie,
        kCont,
        kExpl,
        kTert,
        kNumeTert,
        kMarca,
        kPlata,
        kIncasare,
        kCotaTva,
        kDocExplicatie,
        kCodBug,
        kLinRef,
        kUserName
    };

    // The window over the user's voucher; null when loading failed, which it has reported.
    static frmDiverse* deschide();
    // The program's focus changes call back into the window no more once it goes.
    ~frmDiverse() override;

    QComboBox* cboCodJurnal;
    QDateEdit* DTPicker1;
    QCheckBox* CheckTVAINC;
    QGroupBox* fraCalculTVA;
    QRadioButton* optFaraTVA;
    QRadioButton* optCuTVA;
    QCheckBox* chkSoldInitial;

    controls::CellPicker* cboCentruCost;
    controls::ChoiceCombo* cboContTVA;

    QPushButton* cmdSoldare;
    QPushButton* cmdSaveModel;
    QPushButton* cmdPreiaModel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmDiverse();

    // Building (frmDiverseLayout.cpp).
    QWidget* buildHeader() override;
    QWidget* buildBottomBar() override;
    void buildPickers() override;
    void ordineTab() override;

    // Loading, the header and the commands (frmDiverse.cpp).
    void Form_Load() override;
    void citesteDocumentul() override;
    void Form_Activate() override;
    void aplicaAntet();
    void cboCodJurnal_Click(int item);
    void cboCodDevizaDenumire_Click();
    void aplicaValuta(const QString& cod);
    bool arataValuta(const QString& cod);
    void dtpDataInr_Validate();
    void txtFields_Click(int index);
    void txtFields_Validate(int index);
    void cmdSoldare_Click();
    void stergeLiniile() override;
    void stergereEsuata(const platform::Error& error) override;
    void cmdClose_Click();
    void scrieLiniaSiAntetul();
    void SalvareDiv2();

    // The grid (frmDiverseGrid.cpp).
    void deschideLinii(OrdineLinii ordine);
    // The lines grouped by their VAT lines, as after a change of the whole voucher.
    void deschideLinii() override;
    void setHooks();
    void latimiColoane();
    void TDBGrid1_PostEvent(const QModelIndex& cell);
    void clickReferinta(int row);
    bool mayEditCell(int row, int column);
    controls::WriteThroughModel::Check checkCell(int row, int column,
                                                 const platform::Variant& value);
    void implicite(int row);
    bool inainteDeStergere(int row);
    void totaluri() override;
    void ascundeListe(bool cont, bool terti, bool centre, bool cote);
    void ascundeToateListele() override;
    bool areCont(int row) const;

    // The pickers (frmDiversePickers.cpp).
    void incarcaListe();
    void deschideCont(int row);
    void deschideTerti(int row);
    void deschideCentre(int row);
    void aratLista(controls::CellPicker* picker, int minWidth);
    QRect dreptunghiCelula(int minWidth) const;
    void lstCont_Accept();
    void lstTerti_Accept(bool click);
    void cboCentruCost_Accept();
    void AdaugaCont(const AlegereCont& ales);
    void AdaugaTert();
    bool pickerKey(QWidget* picker, QEvent* event);

    // The templates (frmDiverseModele.cpp).
    void cmdSaveModel_Click();
    void cmdPreiaModel_Click();
    void frm_Unload(const frmModelLista& frm);

    // "Salvare" (frmDiverseSalvare.cpp).
    bool verificaSalvarea() override;
    QString intrebareCurs() override;
    QString intrebareSoldCasa() override;
    bool posteaza() override;
    AntetSalvare antetSalvare() const;

    // The VAT line (frmDiverseVatLine.cpp) and the open items (frmDiverseOpenItems.cpp).
    void conecteazaTvaSiReferinte();
    void cboContTVA_Click(int item);
    void FillListRefSuma(int row);
    void lstRefSuma_ItemClick(int item);

    controls::CodeBox* codJurnal_ = nullptr;  // the journal box and its list
    LiniiDiverse linii_;
    data::RadaciniConturi radacini_;
    LineCounters contoare_;
    bool FormaIncarcata = false;
    bool ContCuTert = false;
    bool enterInTerti_ = false;  // Enter, not a click, chose in the partner picker's list
    OrdineLinii ordine_ = OrdineLinii::ContTert;  // the order the grid shows its lines in
    AntetSalvare antet_;                          // the header as "Salvare" read it
    bool FaraReferinte = false;                   // the last fill of the open items found none
};

}  // namespace vouchers
