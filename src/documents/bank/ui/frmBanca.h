#pragma once

#include <QString>
#include <vector>

#include "documents/bank/OpenReferences.h"
#include "documents/bank/Validation.h"
#include "documents/bank/WorkRows.h"
#include "documents/bank/ui/TreasuryWindow.h"

namespace bank {

// "Banca": the user's bank document being typed, its header above and its lines in an entry
// grid whose account, partner, cost centre, treasury code and reference come from lists dropped
// over the cell. The lines are written to vu_Banca as the grid leaves them; the header is stored
// in vu_Banc2 when the window closes, so the document comes back as it was left. Beside what it
// shares with the cash window: the journal list kept on its journal as the window is activated,
// the lines taking the document number, a partner list left empty offering a new partner.
class frmBanca : public TreasuryWindow {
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
        kDocExplicatie,
        kCodBug,
        kUserName,
        kCodTrezo
    };

    // The window over the user's document; null when loading failed, which it has reported.
    static frmBanca* deschide();

    QComboBox* cboJurnalBanca;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmBanca();

    // Building (frmBancaLayout.cpp).
    QWidget* buildHeader() override;
    QWidget* buildBottomBar() override;
    void ordineTab() override;

    // Loading, activation, closing and "Stergere" (frmBanca.cpp).
    void Form_Load() override;
    void citesteDocumentul() override;
    void Form_Activate() override;
    void aplicaAntet();
    void pGetTextJurnal(const QString& cod);
    void alegeJurnalulListei();
    void stergeLiniile() override;
    void stergereEsuata(const platform::Error& error) override;
    void cmdClose_Click() override;
    void SalvareTemporara();

    // The header (frmBancaHeader.cpp).
    void conecteazaAntetulBancii();
    void cboCodDevizaDenumire_Click() override;
    void pSelecteazaValuta();
    bool txtFields_Validate(int index) override;

    // The grid (frmBancaGrid.cpp).
    void setHooks();
    void deschideLinii() override;
    void latimiColoane();
    void TDBGrid1_PostEvent(const QModelIndex& cell) override;
    void ascundeToateListele() override;
    void reportError(const platform::Error& error, const QString& procedure) override;

    // The pickers (frmBancaPickers.cpp).
    void AdaugaCont(const data::AlegereCont& ales) override;
    RefuzTert refuzulTertului(bool click) const override;
    void AdaugaTert() override;

    // The references (frmBancaReferinte.cpp).
    MonedaDocument moneda() const;
    void FillListRefSuma(int row) override;
    ExtrasNesalvat alteRanduri(int row) const;
    void lstRefSuma_ItemClick(int item);

    // "Salvare" (frmBancaSalvare.cpp).
    RefuzBanca refuzSalvare(ContextValidare& context) override;
    double cursPostare() const override;
    QString intrebareProprie() override;
    bool posteaza() override;

    LiniiBanca linii_;
    NrLinieUrmator nrLinie_;                    // NrLinieUrmator
    std::vector<ReferintaDeschisa> referinte_;  // what lstRefSuma lists
};

}  // namespace bank
