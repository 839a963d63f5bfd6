#pragma once

#include <QWidget>
#include <array>
#include <utility>
#include <vector>

#include "masterdata/Partners.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace controls {
class ConditionEditor;
class GridView;
class OptionalDateEdit;
class RecordsetModel;
class extTDBGrid;
}  // namespace controls

namespace platform {
class Error;
}

namespace masterdata {

// "Terti": the partners of the open company. Tab "Lista Terti" lists them with their live
// balances, searched with the condition editor, grouped and sorted in the grid; from it the user
// deletes a partner that no journal line uses, prints the list and exports Terti.htm, and with
// Alt+O ("Solduri") recomputes the stored balances. Tab "Fisa Tert" is the card of the list's
// partner: "Adaugare" adds a new partner, "Salvare" writes the partner the card shows; closing
// the window with a card typed and not saved asks first whether to save it. A maximised child of
// the main window; it opens on an empty card with every partner listed.
class frmTerti : public QWidget {
    Q_OBJECT

public:
    explicit frmTerti(QWidget* parent = nullptr);

    // Replaces the list by the one partner of that code (none when there is no such partner),
    // shows its count and selects the list tab; the search and the card stay as they were.
    // Errors go to the caller with the list as it was.
    void showOnePartner(long long code);

    QTabWidget* SSTab;
    // Tab "Lista Terti".
    controls::ConditionEditor* ctlConditii;
    controls::GridView* TDBGrid1;
    controls::extTDBGrid* extTDBGrid1;
    // Tab "Fisa Tert": txtFields[0] is the hidden code box, txtFields[1] to [17] the boxes of
    // NUME to CONTBANCAR.
    std::array<QLineEdit*, 18> txtFields;
    QComboBox* cboTip;
    QComboBox* ComboProvenienta;
    QLineEdit* txtCodTert;
    QLineEdit* txtCodTertAuxiliar;
    QCheckBox* chkReprezentant;
    QComboBox* cboIDAngajator;
    QLineEdit* txtContract;
    QLineEdit* TxtComision;
    QLineEdit* txtObservatii;
    QLineEdit* TextMobil;
    QLineEdit* TextCT;
    QLineEdit* txtRegComert;
    QLineEdit* txtJudet;
    QLineEdit* TextPrenume;
    QLineEdit* TextCNP;
    controls::OptionalDateEdit* DTPickerDataN;
    QLineEdit* txtSerieBI;
    QLineEdit* txtNrBI;
    QLineEdit* txtEmisBI;
    controls::OptionalDateEdit* dtDataEmis;
    QPushButton* cmdFirst;
    QPushButton* cmdPrev;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    // The button bar.
    QLabel* lblRecCount;
    QPushButton* cmdCauta;
    QPushButton* cmdListare;
    QPushButton* cmdSterge;
    QPushButton* cmdAdauga;
    QPushButton* cmdModifica;
    QPushButton* cmdIesire;
    QAction* cmdSolduri;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // frmTerti.cpp: the window, the list and the button bar.
    QWidget* buildList();
    QWidget* buildButtonBar();
    void Form_Load();
    void SSTab_Click();
    void cmdCauta_Click();
    void showList(platform::db::Recordset list);
    void cmdSterge_Click();
    void cmdListare_Click();
    void cmdSolduri_Click();
    void cmdFirst_Click();
    void cmdLast_Click();
    void PozitionareButoane(bool forward);
    void TDBGrid1_SelChange(int row);
    void moveTo(int row);
    int rowOfCode(const platform::Variant& code) const;
    void reportError(const platform::Error& error, const QString& procedure);

    // frmTertiFisa.cpp: the card.
    QWidget* buildCard();
    void watchCardFields();
    void cmdAdauga_Click();
    void cmdModifica_Click();
    bool saveCard();
    void keepCard();
    bool addTypedPartner(const QString& procedure);
    void showWritten(const std::vector<std::pair<QString, platform::Variant>>& written);
    void AfisareTert();
    void showCard(const PartnerCard& card);
    PartnerCard card() const;
    void CurataCampuri();
    void fillEmployers();
    void showEmployer(const platform::Variant& code, const QString& name);

    platform::db::Connection connection_;  // the search's value lists read on it
    controls::RecordsetModel* datPrimaryRS;
    // The card's text boxes with the Vu_TER columns they hold.
    std::vector<std::pair<QLineEdit*, QString>> boxes_;
    PartnerCard kept_;  // the card as last shown or saved
    int quiet_ = 0;     // > 0 while the window itself moves the list's current row
};

}  // namespace masterdata
