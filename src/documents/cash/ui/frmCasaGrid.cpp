#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/EntryWindow.h"
#include "documents/cash/GridEntry.h"
#include "documents/cash/ui/frmCasa.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace cash {

namespace {

using platform::Variant;

// Account, partner, VAT rate, cost-centre and treasury cells are filled through their lists; a
// reference is chosen in its list or typed. The bank window has much the same columns under other
// captions; each keeps its own list.
std::vector<controls::GridColumn> coloane() {
    return {controls::entryColumn("NRLINIE", "NRLINIE", true),
            controls::entryColumn("CONT", "Cont", true),
            controls::entryColumn("EXPL", "Explicatie", false),
            controls::entryColumn("TERT", "Cod Tert", true),
            controls::entryColumn("NUMETERT", "Tert", true),
            controls::entryColumn("MARCA", "Referinta", false),
            controls::entryColumn("PLATA", "Plati", false, "Standard"),
            controls::entryColumn("INCASARE", "Incasari", false, "Standard"),
            controls::entryColumn("COTATVA", "Cota TVA", true),
            controls::entryColumn("DocExplicatie", "Document Operatie", false),
            controls::entryColumn("CODBUG", "Centru Cost", true),
            controls::entryColumn("LINREF", "LINEREF", true),
            controls::entryColumn("USERNAME", "USERNAME", true),
            controls::entryColumn("CODTREZO", "Cod Trezorerie", true)};
}

}  // namespace

void frmCasa::deschideLinii() {
    datPrimaryRS->setRecordset(linii_.linii());
    datPrimaryRS->showNewRowLine();
}

void frmCasa::setHooks() {
    controls::WriteThroughModel::Hooks hooks;
    // The group's VAT rate is cleared; the row goes all the same.
    hooks.beforeDelete = [this](int row) {
        try {
            ascundeListe(
                laStergereaRandului(db_, utilizator_, camp(row, QStringLiteral("LINREF"))));
        } catch (const platform::Error& e) {
            reportError(e, QStringLiteral("TDBGrid1_BeforeDelete"));
        }
        return true;
    };
    // The grid shows the rates as cleared.
    hooks.afterDelete = [this](const std::vector<Variant>&) {
        const int row = TDBGrid1->currentRow();
        datPrimaryRS->requery();
        if (row >= 0 && row < datPrimaryRS->rowCount()) TDBGrid1->setCurrentRow(row);
        totaluri();
    };
    TreasuryWindow::setHooks(coloane(), kPlata, kIncasare, QStringLiteral("USERNAME"),
                             QStringLiteral("Total"), std::move(hooks));
}

void frmCasa::latimiColoane() {
    QTableView* table = TDBGrid1->table();
    const int chars = table->fontMetrics().averageCharWidth();
    std::vector<int> widths{7, 8, 21, 8, 26, 10, 13, 13, 8, 19, 11, 8, 10, 14};
    for (int& width : widths) width = width * chars + 12;
    table->setColumnHidden(kUserName, true);
    TDBGrid1->setDefaultColumnWidths(std::move(widths));
}

void frmCasa::ascundeToateListele() { ascundeListe(kToateListele); }

void frmCasa::ascundeListe(unsigned liste) {
    TreasuryWindow::ascundeListe(liste);
    if (liste & ListaCotaTva) cboContTVA->hide();
}

// After a click on a cell (or F4 on the current one): the list of its column, the column locks.
void frmCasa::TDBGrid1_PostEvent(const QModelIndex& cell) {
    if (!cell.isValid()) return;
    const int row = cell.row();
    try {
        const RandGrila rand{camp(row, QStringLiteral("CONT")), camp(row, QStringLiteral("TERT")),
                             camp(row, QStringLiteral("NUMETERT"))};
        const ClicCelula clic = cash::clicCelula(datPrimaryRS->columns()[cell.column()].field, rand,
                                                 ContCuTert, radacini_);
        if (aplicaClic(row, clic) && clic.faraContTert) ContCuTert = false;
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            e.description() + QStringLiteral(" -  TDBGrid1_PostEvent"), platform::kMsgOkOnly);
    }
}

// The VAT rate list, shown over the cell at least as wide as its items.
void frmCasa::aratListaProprie(unsigned lista) {
    if (lista != ListaCotaTva) return;
    QRect cell = TDBGrid1->currentCellRect();
    cell.setWidth(std::max(cell.width(), cboContTVA->sizeHint().width()));
    cboContTVA->setGeometry(cell);
    cboContTVA->show();
    cboContTVA->raise();
    cboContTVA->setFocus();
}

}  // namespace cash
