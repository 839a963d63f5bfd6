#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "documents/invoices/Calcul.h"
#include "documents/invoices/Invoice.h"
#include "documents/invoices/PickerQueries.h"
#include "documents/invoices/Validation.h"
#include "platform/db/Connection.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace controls {
class CellPicker;
class ChoiceCombo;
class CodeBox;
class LeaveChecks;
}  // namespace controls

namespace platform {
class Error;
}

namespace invoices {

// The invoice being typed in "Preluare Cumparari" or "Preluare Vanzari": the journal, account,
// partner and cost centre from data-bound pickers, one VAT rate, lei or a currency at the day's
// rate, and the net, VAT and total the window computes. The user's pending row is read when the
// window opens and written by "Iesire" with a journal chosen; "Salvare" checks the invoice and
// posts it as one note. A child of the main window, of a fixed width; the two windows differ
// only by their Varianta.
class FereastraFactura : public QWidget {
    Q_OBJECT

public:
    ~FereastraFactura() override;

    // Reads the user's pending row again as opening does, dropping what the window holds
    // unwritten (after another window has rewritten it).
    void reload();

    const Varianta& v;

    // Top band.
    QWidget* fraTop;
    QDateEdit* dtpDataInr;
    QDateEdit* DTPicker1;
    QGroupBox* fraMoneda;
    QRadioButton* optLei;
    QRadioButton* optValuta;
    controls::ChoiceCombo* cboCodDevizaDenumire;
    QLabel* lblCurs;
    // Purchase only; null in the sale window.
    QRadioButton* optContFur = nullptr;
    QRadioButton* OptContFurImo = nullptr;
    QCheckBox* CheckTVAINC = nullptr;

    // Middle band. The thirteen boxes by their index (Varianta::index); caseta() by column.
    QWidget* fraCentru;
    std::array<QLineEdit*, kNumarCampuri> txtFields;
    controls::CellPicker* cboJurnal;  // cboJurnalCumparare / cboJurnalVanzare
    controls::CellPicker* cboCont;
    controls::CellPicker* cboPartener;  // cboFurnizori / cboClienti
    QPushButton* cmdTert;
    controls::CellPicker* cboCentruCost;
    controls::ChoiceCombo* cboTVA;  // cboTVACump / cboTVAVanz, under the VAT account box
    QGroupBox* fraCalcul;
    QRadioButton* optFaraTVA;
    QRadioButton* optCuTVA;

    // Bottom bar.
    QWidget* Picture1;
    QPushButton* cmdSalvare;
    QPushButton* cmdSterge;
    QPushButton* cmdIesire;

    QLineEdit* caseta(Camp camp) const { return txtFields[v.index[static_cast<int>(camp)]]; }
    controls::CellPicker* picker(Picker p) const;
    double procentTva() const { return ProcentTVA; }
    bool incarcata() const { return FormaIncarcata; }

protected:
    // Builds the window of the kind and loads it; a failed load is reported and leaves the
    // window open, not ready.
    explicit FereastraFactura(TipFactura tip);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (FereastraFacturaLayout.cpp).
    void buildControls();
    QWidget* buildTop();
    QWidget* buildCentru();
    QWidget* buildTva();
    QWidget* buildBottom();
    void ordineTab();
    void Form_Resize();

    // Loading, options and the commands (FereastraFactura.cpp).
    void Form_Load();
    void Form_Activate();
    QString aplicaRand();
    void pozitioneazaCote(const QString& intrareReferinta);
    void optLei_Click();
    void optValuta_Click();
    void OptContFurImo_Click();
    void cboCodDevizaDenumire_Click();
    bool dtpDataInr_Validate();
    void cmdSterge_Click();
    void cmdIesire_Click();
    void SalvareTemporaraDate();
    void reportError(const platform::Error& error, const QString& procedure);

    // The pickers (FereastraFacturaPickers.cpp).
    void incarcaPickere(bool pastreazaText);
    bool alege(Picker p);
    bool pickerKey(controls::CellPicker* p, QEvent* event);
    void cmdTert_Click();

    // The VAT and the amounts (FereastraFacturaTva.cpp).
    Sume sume() const;
    void scrieSume(const Sume& s);
    void aratCote();
    void cboTVA_Click(int item);
    void optCalcul_Click();
    bool txtFields_Validate(Camp camp);
    bool casetaKey(Camp camp, QEvent* event);

    // "Salvare" (FereastraFacturaSalvare.cpp).
    void cmdSalvare_Click();
    bool cursConfirmat(const Factura& factura);
    bool soldCasaConfirmat(const Factura& factura);
    void posteaza(const Factura& factura);
    void dupaPostare();
    void aratRefuz(const Refuz& refuz);
    QString raportProcedura(const platform::Error& e, const QString& procedura, int linie) const;
    Factura citesteFactura() const;

    platform::db::Connection db_;
    QString utilizator_;
    controls::LeaveChecks* leaveChecks_;
    controls::CodeBox* codCont_;  // the account box, typed into or filled by its picker
    bool FormaIncarcata = false;
    double ProcentTVA = 0;
    bool areRand_ = false;  // the user's pending row was there when the window loaded
    // The VAT box holds the emptied VAT of the pending row read at load, not typed over since:
    // it follows its base as a computed one does.
    bool tvaRedeschisa_ = false;
};

}  // namespace invoices
