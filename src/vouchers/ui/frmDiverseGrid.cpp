/*
 * Ties the voucher grid to its write-through model: which cells may be edited, what is checked and
 * filled in on writing, and what a click on a cell opens. setHooks installs the rules on the
 * model, which calls back around inserting, editing, updating and deleting a row. deschideLinii
 * gives the model a recordset in a chosen order, and totaluri adds the rows up again after a
 * changed column or a deletion. Clicks take another path, through TDBGrid1_PostEvent, which locks
 * columns or drops a list according to the row's account.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/Amount.h"
#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridView.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "vouchers/PartnerAccounts.h"
#include "vouchers/Totals.h"
#include "vouchers/ui/frmDiverse.h"

namespace vouchers {

namespace {

using platform::Variant;

const QString kCampPlata = QStringLiteral("PLATA");
const QString kCampIncasare = QStringLiteral("INCASARE");

// Account, partner, VAT-rate and cost-centre cells are filled through their lists only.
std::vector<controls::GridColumn> coloane() {
    // The order must be that of frmDiverse::Coloana and of the widths in latimiColoane, thirteen
    // entries in each; a column put in one place only shifts those after it.
    return {controls::entryColumn("NRLINIE", "NRLINIE", true),
            controls::entryColumn("CONT", "Cont", true),
            controls::entryColumn("EXPL", "Explicatie", false),
            controls::entryColumn("TERT", "Tert", true),
            controls::entryColumn("NUMETERT", "Nume tert", true),
            controls::entryColumn("MARCA", "Referinta", false),
            controls::entryColumn("PLATA", "Debit", false, "Standard"),
            controls::entryColumn("INCASARE", "Credit", false, "Standard"),
            controls::entryColumn("COTATVA", "Cota TVA", true),
            controls::entryColumn("DocExplicatie", "Document Operatie", false),
            controls::entryColumn("CODBUG", "Centru cost", true),
            controls::entryColumn("LINREF", "LINREF", true),
            controls::entryColumn("UserName", "USERNAME", true)};
}

bool eSuma(int column) { return column == frmDiverse::kPlata || column == frmDiverse::kIncasare; }

}  // namespace

void frmDiverse::deschideLinii(OrdineLinii ordine) {
    // The order is remembered so that other code can open the lines again as the grid now shows
    // them.
    ordine_ = ordine;
    datPrimaryRS->setRecordset(linii_.linii(ordine));
    datPrimaryRS->showNewRowLine();
}

// The form without an argument that the entry form calls.
void frmDiverse::deschideLinii() { deschideLinii(OrdineLinii::LinRefNrLinie); }

void frmDiverse::setHooks() {
    datPrimaryRS->setColumns(coloane());
    datPrimaryRS->setErrorHandler([this](const platform::Error& e) {
        reportError(e, QStringLiteral("TDBGrid1_BeforeUpdate"));
    });
    controls::WriteThroughModel::Hooks hooks;
    // Both sides start at 0, so a line typed without an amount carries zeros and not Null.
    hooks.beforeInsert = [this](int row) {
        datPrimaryRS->setFieldValue(row, kCampPlata, 0.0);
        datPrimaryRS->setFieldValue(row, kCampIncasare, 0.0);
    };
    hooks.beforeCellEdit = [this](int row, int column) { return mayEditCell(row, column); };
    hooks.beforeColumnUpdate = [this](int row, int column, const Variant& value) {
        return checkCell(row, column, value);
    };
    // Runs after a change in any column, not just the two amounts.
    hooks.afterColumnUpdate = [this](int, int, const Variant&) { totaluri(); };
    hooks.beforeUpdate = [this](int row) { implicite(row); };
    hooks.beforeDelete = [this](int row) { return inainteDeStergere(row); };
    hooks.afterDelete = [this](const std::vector<Variant>&) {
        try {
            // The rows are read again because inainteDeStergere has cleared rates directly in the
            // table, behind the recordset. If the reading fails, the totals are still counted from
            // the rows at hand.
            datPrimaryRS->requery();
        } catch (const platform::Error& e) {
            reportError(e, QStringLiteral("TDBGrid1_AfterDelete"));
        }
        totaluri();
    };
    datPrimaryRS->setHooks(hooks);

    TDBGrid1->setAllowDelete(true);
    TDBGrid1->setEnterMovesToNextCell(true);
}

void frmDiverse::latimiColoane() {
    QTableView* table = TDBGrid1->table();
    const int chars = table->fontMetrics().averageCharWidth();
    // Widths are in characters, one for each column in order. With an average character of 7
    // pixels, 28 becomes 28 * 7 + 12 = 208 pixels.
    std::vector<int> widths{8, 10, 28, 7, 28, 12, 14, 14, 8, 18, 10, 7, 10};
    for (int& width : widths) width = width * chars + 12;
    TDBGrid1->setDefaultColumnWidths(std::move(widths));
}

// Null and an empty text both count as no account.
bool frmDiverse::areCont(int row) const {
    return !camp(row, QStringLiteral("CONT")).textOrEmpty().isEmpty();
}

// An amount is typed only on a numbered line, and only on one side of it.
bool frmDiverse::mayEditCell(int row, int column) {
    if (!eSuma(column)) return true;
    if (camp(row, QStringLiteral("NRLINIE")).textOrEmpty().isEmpty()) return false;
    const QString other = column == kPlata ? kCampIncasare : kCampPlata;
    // Opening the credit cell of a line with 50 on the debit sets the debit to 0 at once, before a
    // new amount is typed. Null or 0 on the other side is left as it is, which spares a write; a
    // value that is not a number is replaced.
    const Variant value = camp(row, other);
    if (!value.isNull() && !(value.isNumeric() && value.toDouble() == 0))
        datPrimaryRS->setFieldValue(row, other, 0.0);
    return true;
}

// An amount is kept as the program keeps it, rounded to two decimals.
controls::WriteThroughModel::Check frmDiverse::checkCell(int row, int column,
                                                         const Variant& value) {
    // Other columns are accepted without reaching keepAmount, which writes the rounded amount
    // itself and answers false for a value it cannot keep.
    if (!eSuma(column) || controls::keepAmount(*datPrimaryRS, row, column, value))
        return controls::WriteThroughModel::Check::Accept;
    // Called for its message only: the refusal is already certain, so the result is not used.
    controls::accepted(refuzSuma(value));
    return controls::WriteThroughModel::Check::KeepEditing;
}

// The defaults of a line about to be written.
void frmDiverse::implicite(int row) {
    const ImpliciteLinie valori = impliciteLaScriere(
        camp(row, QStringLiteral("DocExplicatie")), camp(row, QStringLiteral("MARCA")),
        camp(row, QStringLiteral("CONT")), txtFields[2]->text(), radacini_);
    // Only the defaults that impliciteLaScriere returns are written; an absent one leaves the cell
    // alone.
    if (valori.docExplicatie)
        datPrimaryRS->setFieldValue(row, QStringLiteral("DocExplicatie"), *valori.docExplicatie);
    if (valori.marca) datPrimaryRS->setFieldValue(row, QStringLiteral("MARCA"), *valori.marca);
    // Set on each write, since the statements on vu_Div find a line by its user name and would
    // miss one without it.
    datPrimaryRS->setFieldValue(row, QStringLiteral("UserName"), utilizator_);
}

// A line leaving its group clears the group's VAT rate on the user's lines.
bool frmDiverse::inainteDeStergere(int row) {
    try {
        const Variant linRef = camp(row, QStringLiteral("LINREF"));
        // A line without a group has no rates to clear.
        if (!linRef.isNull()) linii_.anulareCotaTva(linRef);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("TDBGrid1_BeforeDelete"));
        // Answering false stops the deletion, so a line does not go while its group's rates stay
        // behind.
        return false;
    }
    ascundeListe(true, true, true, false);
    lstRefSuma->hide();
    return true;
}

void frmDiverse::totaluri() {
    std::vector<SumeLinie> sume;
    // The blank line at the bottom for new entries is not part of the voucher and is left out.
    for (int row = 0; row < datPrimaryRS->rowCount(); ++row)
        if (!datPrimaryRS->isNewRowLine(row))
            sume.push_back({camp(row, kCampPlata), camp(row, kCampIncasare)});
    try {
        // Total runs before anything is shown, so if it throws, the footers and balance boxes all
        // keep their former values.
        const TotaluriDiverse t = vouchers::Total(sume);
        TDBGrid1->setFooterText(kPlata, textSuma(t.totalDebit));
        TDBGrid1->setFooterText(kIncasare, textSuma(t.totalCredit));
        txtSoldDebitor->setText(t.soldDebitor);
        txtSoldCreditor->setText(t.soldCreditor);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("Total"));
    }
}

void frmDiverse::ascundeListe(bool cont, bool terti, bool centre, bool cote) {
    if (cont) lstCont->hide();
    if (terti) lstTerti->hide();
    if (centre) cboCentruCost->hide();
    if (cote) cboContTVA->hide();
}

// After a click on a cell (or F4 on the current one): the list of its column, the column locks.
void frmDiverse::TDBGrid1_PostEvent(const QModelIndex& cell) {
    if (!cell.isValid()) return;
    const int row = cell.row();
    // This runs as a slot, and an exception must not escape into Qt's event loop, so it ends here
    // as a message.
    try {
        switch (cell.column()) {
            case kCont:
                deschideCont(row);
                break;
            case kExpl:
                // The lock holds for the whole column but is decided by the clicked row, so it is
                // set anew at each click: no explanation before an account.
                TDBGrid1->setColumnLocked(kExpl, !areCont(row));
                ascundeListe(true, true, true, true);
                lstRefSuma->hide();
                break;
            case kNumeTert:
                deschideTerti(row);
                break;
            case kMarca:
                clickReferinta(row);
                break;
            case kPlata:
            case kIncasare:
                // Both amount columns are locked or freed together, because moving on to the other
                // side need not come with a click of its own.
                TDBGrid1->setColumnLocked(kPlata, !areCont(row));
                TDBGrid1->setColumnLocked(kIncasare, !areCont(row));
                ascundeListe(true, true, true, true);
                break;
            case kCotaTva:
                ascundeListe(true, true, true, false);
                if (areCont(row)) {
                    // The list is placed over the cell before it is shown, then raised above the
                    // grid, and takes the focus last, once it is visible.
                    cboContTVA->setGeometry(dreptunghiCelula(cboContTVA->sizeHint().width()));
                    cboContTVA->show();
                    cboContTVA->raise();
                    cboContTVA->setFocus();
                }
                break;
            case kCodBug:
                deschideCentre(row);
                break;
            default:
                ascundeListe(true, true, true, true);
        }
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgOkOnly,
                                QStringLiteral("Eroare_TDBGrid1_PostEvent"));
    }
}

// The reference of a line that needs a partner waits for the partner; a line with a partner on
// a partner account just chosen offers the partner's open items, when there are any.
void frmDiverse::clickReferinta(int row) {
    ascundeListe(true, true, true, false);
    // An account that asks for a reference is refused here as long as TERT is empty, since open
    // items are looked up by partner.
    if (ContCuReferinta(camp(row, QStringLiteral("CONT")).textOrEmpty(), radacini_) &&
        camp(row, QStringLiteral("TERT")).textOrEmpty().isEmpty()) {
        controls::accepted(QStringLiteral("Va rugam selectati tert !"));
        return;
    }
    // ContCuTert is state of the window, not of the row, so a partner name on the line is not
    // enough by itself.
    if (camp(row, QStringLiteral("NUMETERT")).textOrEmpty().isEmpty() || !ContCuTert) return;
    lstRefSuma->setEnabled(true);
    FillListRefSuma(row);
    // FillListRefSuma has just set this flag, so it can be tested only after the call. With
    // nothing found the list stays closed and the reference can be typed by hand.
    if (FaraReferinte) return;
    lstRefSuma->showOver(TDBGrid1->currentCellRect());
}

}  // namespace vouchers
