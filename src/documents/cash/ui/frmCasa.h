#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "controls/WriteThroughModel.h"
#include "data/KeyAccounts.h"
#include "documents/bank/ui/AmountColumns.h"
#include "documents/cash/OpenReferences.h"
#include "documents/cash/Validation.h"
#include "documents/cash/WorkRows.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "vouchers/LineCounters.h"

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
class EntryPickers;
class GridView;
}  // namespace controls

namespace platform {
class Error;
}

namespace data {
struct AlegereCont;
}

namespace cash {

struct ClicCelula;

// "Casa": the user's cash document being typed, its header above and its lines in an entry grid
// whose account, partner, reference, VAT rate, cost centre and treasury code come from lists
// dropped over the cell. The lines are written to vu_Casa as the grid leaves them; the header is
// stored in vu_Casa2 only by "Iesirere". A maximised child of the main window.
class frmCasa : public QWidget {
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
        kUserName,
        kCodTrezo
    };

    // The window over the user's document; null when loading failed, which it has reported.
    static frmCasa* deschide();
    ~frmCasa() override;

    // Reads the user's document again as opening does, dropping what the window holds unwritten
    // (after another window has rewritten the work tables).
    void reload();

    QWidget* fraTop;
    QDateEdit* dtpDataInr;
    // 0 the currency code, 1 the rate, 2 the document number, 3 the journal code.
    std::array<QLineEdit*, 4> txtFields;
    QComboBox* cboRegistruCasa;
    QGroupBox* fraMoneda;
    QRadioButton* optLei;
    QRadioButton* optValuta;
    QComboBox* cboCodDevizaDenumire;
    QLabel* lblCurs;
    QLineEdit* txtSoldBanca;
    QPushButton* CmdSold;
    QGroupBox* fraCalcul;
    QRadioButton* optFaraTVA;  // "Direct"
    QRadioButton* optCuTVA;    // "Invers"

    controls::GridView* TDBGrid1;
    controls::CellPicker* lstCont;
    controls::CellPicker* lstTerti;
    // 0 the cost centres, 1 the treasury codes.
    std::array<controls::CellPicker*, 2> cboCentruCost;
    controls::ChoiceCombo* cboContTVA;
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
    frmCasa();

    // Building (frmCasaLayout.cpp).
    void buildControls();
    QWidget* buildHeader();
    QWidget* buildBottomBar();
    void buildPickers();
    void ordineTab();

    // Loading, activation, closing and "Stergere" (frmCasa.cpp).
    void Form_Load();
    void citesteDocumentul();
    void Form_Activate();
    void aplicaAntet();
    void cmdSterge_Click();
    void cmdClose_Click();
    void SalvareBanc2();

    // The header (frmCasaHeader.cpp).
    void conecteazaAntet();
    void cboRegistruCasa_Click(int item);
    void cboCodDevizaDenumire_Click();
    void optLei_Click();
    void optValuta_Click();
    void dtpDataInr_Validate();
    bool txtFields_Validate();
    void cmdSold_Click();

    // The grid (frmCasaGrid.cpp).
    void deschideLinii();
    void setHooks();
    void latimiColoane();
    void TDBGrid1_PostEvent(const QModelIndex& cell);
    void aplicaClic(int row, const ClicCelula& clic);
    void ascundeListe(unsigned liste);
    void Total();
    void reportError(const platform::Error& error, const QString& procedure);
    platform::Variant camp(int row, const QString& field) const;
    // The current line, started from the new-row line when it stands there; -1 for none.
    int liniaCurenta();

    // The pickers (frmCasaPickers.cpp).
    void incarcaListe();
    void umpleTerti();
    void lstCont_Accept();
    void lstTerti_Accept(bool click);
    void cboCentruCost_Accept(int index);
    void AdaugaCont(const data::AlegereCont& ales);
    void AdaugaTert();
    // Hides the list and gives the focus back to the grid.
    void inchideLista(QWidget* list);

    // The VAT list (frmCasaTva.cpp).
    void cboContTVA_Click(int item);

    // The references (frmCasaReferinte.cpp).
    void FillListRefSuma(int row);
    void lstRefSuma_ItemClick(int item);
    void lstRefSuma_LostFocus();

    // "Salvare" (frmCasaSalvare.cpp).
    void cmdSalvare_Click();

    platform::db::Connection db_;
    QString utilizator_;
    LiniiCasa linii_;
    vouchers::LineCounters contoare_;  // NrLinieUrmator, LinRefUrmator
    data::RadaciniConturi radacini_;
    int clasaCheltuieli_;
    controls::WriteThroughModel* datPrimaryRS;
    bank::ColoaneSume sume_;  // PLATA and INCASARE
    controls::EntryPickers* pickers_;
    QString interogareTerti_;  // the partner picker's query, kept as the window refreshes it
    std::vector<ReferintaListata> referinte_;  // what lstRefSuma lists
    bool FormaIncarcata = false;
    bool EsteContTert = false;
    bool FaraReferinte = false;
};

}  // namespace cash
