#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "controls/WriteThroughModel.h"
#include "data/KeyAccounts.h"
#include "documents/bank/OpenReferences.h"
#include "documents/bank/Validation.h"
#include "documents/bank/WorkRows.h"
#include "documents/bank/ui/AmountColumns.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"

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
class EntryPickers;
class GridView;
}  // namespace controls

namespace platform {
class Error;
}

namespace data {
struct AlegereCont;
}

namespace bank {

struct ClicCelula;

// "Banca": the user's bank document being typed, its header above and its lines in an entry
// grid whose account, partner, cost centre, treasury code and reference come from lists dropped
// over the cell. The lines are written to vu_Banca as the grid leaves them; the header is stored
// in vu_Banc2 when the window closes, so the document comes back as it was left. A maximised
// child of the main window.
class frmBanca : public QWidget {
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
        kDocExplicatie,
        kCodBug,
        kUserName,
        kCodTrezo
    };

    // The window over the user's document; null when loading failed, which it has reported.
    static frmBanca* deschide();
    ~frmBanca() override;

    // Reads the user's document again as opening does, dropping what the window holds unwritten
    // (after another window has rewritten the work tables).
    void reload();

    QWidget* fraTop;
    QDateEdit* dtpDataInr;
    // 0 the currency code, 1 the rate, 2 the document number, 3 the journal code.
    std::array<QLineEdit*, 4> txtFields;
    QComboBox* cboJurnalBanca;
    QGroupBox* fraMoneda;
    QRadioButton* optLei;
    QRadioButton* optValuta;
    QComboBox* cboCodDevizaDenumire;
    QLabel* lblCurs;
    QLineEdit* txtSoldBanca;
    QPushButton* CmdSold;

    controls::GridView* TDBGrid1;
    controls::CellPicker* lstCont;
    controls::CellPicker* lstTerti;
    // 0 the cost centres, 1 the treasury codes.
    std::array<controls::CellPicker*, 2> cboCentruCost;
    controls::CellList* lstRefSuma;

    QWidget* picBottom;
    QLabel* lblCont;
    QLineEdit* txtSoldDebitor;
    QLineEdit* txtSoldCreditor;
    QPushButton* cmdSalvare;
    QPushButton* cmdSterge;
    QPushButton* cmdClose;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    frmBanca();

    // Building (frmBancaLayout.cpp).
    void buildControls();
    QWidget* buildHeader();
    QWidget* buildBottomBar();
    void buildPickers();
    void ordineTab();

    // Loading, activation, closing and "Stergere" (frmBanca.cpp).
    void Form_Load();
    void citesteDocumentul();
    void Form_Activate();
    void aplicaAntet();
    void pGetTextJurnal(const QString& cod);
    void alegeJurnalulListei();
    void cmdSterge_Click();
    void cmdClose_Click();
    void SalvareTemporara();

    // The header (frmBancaHeader.cpp).
    void conecteazaAntet();
    void cboJurnalBanca_Click(int item);
    void cboCodDevizaDenumire_Click();
    void pSelecteazaValuta();
    void optLei_Click();
    void optValuta_Click();
    void dtpDataInr_Validate();
    bool txtFields_Validate(int index);
    void cmdSold_Click();

    // The grid (frmBancaGrid.cpp).
    void deschideLinii();
    void setHooks();
    void latimiColoane();
    void TDBGrid1_PostEvent(const QModelIndex& cell);
    void aplicaClic(int row, const ClicCelula& clic);
    void ascundeListe(unsigned liste);
    void pCalculTotaluri();
    void reportError(const platform::Error& error, const QString& procedure);
    platform::Variant camp(int row, const QString& field) const;
    // The current line, started from the new-row line when it stands there; -1 for none.
    int liniaCurenta();

    // The pickers (frmBancaPickers.cpp).
    void incarcaListe();
    void umpleTerti();
    void lstCont_Accept();
    void lstTerti_Accept(bool click);
    void cboCentruCost_Accept(int index);
    void AdaugaCont(const data::AlegereCont& ales);
    void AdaugaTert();
    // Hides the list and gives the focus back to the grid.
    void inchideLista(QWidget* list);

    // The references (frmBancaReferinte.cpp).
    MonedaDocument moneda() const;
    void FillListRefSuma(int row);
    void lstRefSuma_ItemClick(int item);

    // "Salvare" (frmBancaSalvare.cpp).
    void cmdSalvare_Click();
    void aratRefuz(const RefuzBanca& refuz);

    platform::db::Connection db_;
    QString utilizator_;
    LiniiBanca linii_;
    NrLinieUrmator nrLinie_;  // NrLinieUrmator
    data::RadaciniConturi radacini_;
    controls::WriteThroughModel* datPrimaryRS;
    ColoaneSume sume_;  // PLATA and INCASARE
    controls::EntryPickers* pickers_;
    QString interogareTerti_;  // the partner picker's query, kept as the window refreshes it
    std::vector<ReferintaDeschisa> referinte_;  // what lstRefSuma lists
    bool bIncarcat = false;
    bool ContCuTert = false;
    bool FaraFacturi = false;
};

}  // namespace bank
