#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "controls/WriteThroughModel.h"
#include "data/KeyAccounts.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "vouchers/LineCounters.h"
#include "vouchers/LineEntry.h"
#include "vouchers/SaveFields.h"
#include "vouchers/Validation.h"
#include "vouchers/WorkLines.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace controls {
class CellList;
class CellPicker;
class ChoiceCombo;
class GridView;
}  // namespace controls

namespace platform {
class Error;
}

namespace vouchers {

class frmModelLista;

// "Diverse": the user's miscellaneous voucher being typed, its header above and its lines in an
// entry grid whose account, partner and cost centre come from lists dropped over the cell. The
// lines are written to vu_Div as the grid leaves them; the header is stored in vu_Div2 when the
// window closes, so the voucher comes back as it was left. A maximised child of the main window.
class frmDiverse : public QWidget {
    Q_OBJECT

public:
    // The grid's columns, in order.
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
    ~frmDiverse() override;

    // Reads the user's voucher again as opening does, dropping what the window holds unwritten
    // (after another window has rewritten the work tables).
    void reload();

    QWidget* fraTop;
    QDateEdit* dtpDataInr;
    // 0 the currency code, 1 the rate, 2 the document number, 3 the journal code.
    std::array<QLineEdit*, 4> txtFields;
    QComboBox* cboCodJurnal;
    QDateEdit* DTPicker1;
    QRadioButton* optLei;
    QRadioButton* optValuta;
    QComboBox* cboCodDevizaDenumire;
    QLabel* lblCurs;
    QCheckBox* CheckTVAINC;
    QGroupBox* fraCalculTVA;
    QRadioButton* optFaraTVA;
    QRadioButton* optCuTVA;
    QCheckBox* chkSoldInitial;

    controls::GridView* TDBGrid1;
    controls::CellPicker* lstCont;
    controls::CellPicker* lstTerti;
    controls::CellPicker* cboCentruCost;
    controls::ChoiceCombo* cboContTVA;
    controls::CellList* lstRefSuma;

    QWidget* picBottom;
    QLineEdit* txtSoldDebitor;
    QLineEdit* txtSoldCreditor;
    QPushButton* cmdSoldare;
    QPushButton* cmdSalvare;
    QPushButton* cmdSaveModel;
    QPushButton* cmdPreiaModel;
    QPushButton* cmdSterge;
    QPushButton* cmdClose;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmDiverse();

    // Building (frmDiverseLayout.cpp).
    void buildControls();
    QWidget* buildHeader();
    QWidget* buildBottomBar();
    void buildPickers();
    void ordineTab();

    // Loading, the header and the commands (frmDiverse.cpp).
    void Form_Load();
    void citesteDocumentul();
    void Form_Activate();
    void aplicaAntet();
    void cboCodJurnal_Click(int item);
    void cboCodDevizaDenumire_Click();
    void aplicaValuta(const QString& cod);
    bool arataValuta(const QString& cod);
    void optLei_Click();
    void optValuta_Click();
    void dtpDataInr_Validate();
    void txtFields_Click(int index);
    void txtFields_Validate(int index);
    void cmdSoldare_Click();
    void cmdSterge_Click();
    void cmdClose_Click();
    void scrieLiniaSiAntetul();
    void SalvareDiv2();

    // The grid (frmDiverseGrid.cpp).
    void deschideLinii(OrdineLinii ordine);
    void setHooks();
    void latimiColoane();
    void TDBGrid1_PostEvent(const QModelIndex& cell);
    void clickReferinta(int row);
    bool mayEditCell(int row, int column);
    controls::WriteThroughModel::Check checkCell(int row, int column,
                                                 const platform::Variant& value);
    void implicite(int row);
    bool inainteDeStergere(int row);
    void Total();
    void ascundeListe(bool cont, bool terti, bool centre, bool cote);
    void reportError(const platform::Error& error, const QString& procedure);
    platform::Variant camp(int row, const QString& field) const;
    bool areCont(int row) const;
    // The current line, started from the new-row line when it stands there; -1 for none.
    int liniaCurenta();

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
    // Hides the picker and gives the focus back to the grid.
    void inchideLista(QWidget* list);
    bool pickerKey(QWidget* picker, QEvent* event);

    // The templates (frmDiverseModele.cpp).
    void cmdSaveModel_Click();
    void cmdPreiaModel_Click();
    void frm_Unload(const frmModelLista& frm);

    // "Salvare" (frmDiverseSalvare.cpp).
    void cmdSalvare_Click();
    AntetSalvare antetSalvare() const;
    void aratRefuz(const Validare& refuz);

    // The VAT line (frmDiverseVatLine.cpp) and the open items (frmDiverseOpenItems.cpp).
    void conecteazaTvaSiReferinte();
    void cboContTVA_Click(int item);
    void FillListRefSuma(int row);
    void lstRefSuma_ItemClick(int item);
    void lstRefSuma_LostFocus();

    platform::db::Connection db_;
    QString utilizator_;
    LiniiDiverse linii_;
    data::RadaciniConturi radacini_;
    controls::WriteThroughModel* datPrimaryRS;
    LineCounters contoare_;
    QString interogareTerti_;  // the partner picker's query, kept as the window refreshes it
    bool FormaIncarcata = false;
    bool ContCuTert = false;
    bool enterInTerti_ = false;  // Enter, not a click, chose in the partner picker's list
    OrdineLinii ordine_ = OrdineLinii::ContTert;  // the order the grid shows its lines in
    bool FaraReferinte = false;                   // the last fill of the open items found none
};

}  // namespace vouchers
