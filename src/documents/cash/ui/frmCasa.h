#pragma once

#include <QString>
#include <vector>

#include "documents/bank/ui/TreasuryWindow.h"
#include "documents/cash/OpenReferences.h"
#include "documents/cash/Validation.h"
#include "documents/cash/WorkRows.h"
#include "vouchers/LineCounters.h"

namespace controls {
class ChoiceCombo;
}  // namespace controls

namespace cash {

// "Casa": the user's cash document being typed, its header above and its lines in an entry grid
// whose account, partner, reference, VAT rate, cost centre and treasury code come from lists
// dropped over the cell. The lines are written to vu_Casa as the grid leaves them; the header is
// stored in vu_Casa2 only by "Iesire". Beside what it shares with the bank window: the VAT mode
// ("Calcul TVA") and the VAT rate list that adds a line's VAT line, lines grouped by LINREF.
class frmCasa : public bank::TreasuryWindow {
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
        kUserName,
        kCodTrezo
    };

    // The window over the user's document; null when loading failed, which it has reported.
    static frmCasa* deschide();

    QComboBox* cboRegistruCasa;
    QGroupBox* fraCalcul;
    QRadioButton* optFaraTVA;  // "Direct"
    QRadioButton* optCuTVA;    // "Invers"
    controls::ChoiceCombo* cboContTVA;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmCasa();

    // Building (frmCasaLayout.cpp).
    QWidget* buildHeader() override;
    QWidget* buildBottomBar() override;
    void buildPickers() override;
    void ordineTab() override;

    // Loading, closing and "Stergere" (frmCasa.cpp).
    void Form_Load() override;
    void loadFailed(const platform::Error& error) override;
    void citesteDocumentul() override;
    void Form_Activate() override;
    void aplicaAntet();
    void stergeLiniile() override;
    void stergereEsuata(const platform::Error& error) override;
    void cmdClose_Click() override;
    void SalvareBanc2();

    // The header (frmCasaHeader.cpp).
    void cboCodDevizaDenumire_Click() override;

    // The grid (frmCasaGrid.cpp).
    void setHooks();
    void deschideLinii() override;
    void latimiColoane();
    void TDBGrid1_PostEvent(const QModelIndex& cell) override;
    void ascundeToateListele() override;
    void ascundeListe(unsigned liste) override;
    void aratListaProprie(unsigned lista) override;

    // The pickers (frmCasaPickers.cpp).
    void AdaugaCont(const data::AlegereCont& ales) override;
    bank::RefuzTert refuzulTertului(bool click) const override;
    void AdaugaTert() override;

    // The VAT list (frmCasaTva.cpp).
    void cboContTVA_Click(int item);

    // The references (frmCasaReferinte.cpp).
    void FillListRefSuma(int row) override;
    void lstRefSuma_ItemClick(int item);

    // "Salvare" (frmCasaSalvare.cpp).
    RefuzCasa refuzSalvare(ContextValidare& context) override;
    double cursPostare() const override;
    bool posteaza() override;

    LiniiCasa linii_;
    vouchers::LineCounters contoare_;  // NrLinieUrmator, LinRefUrmator
    int clasaCheltuieli_;
    std::vector<ReferintaListata> referinte_;  // what lstRefSuma lists
};

}  // namespace cash
