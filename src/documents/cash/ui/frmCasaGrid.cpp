#include <QLineEdit>
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/EntryPickers.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridView.h"
#include "documents/bank/Cells.h"
#include "documents/cash/GridEntry.h"
#include "documents/cash/ui/frmCasa.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace cash {

namespace {

using platform::Variant;

// Account, partner, reference, VAT rate, cost-centre and treasury cells are filled through their
// lists.
std::vector<controls::GridColumn> coloane() {
    return {controls::entryColumn("NRLINIE", "NRLINIE", true),
            controls::entryColumn("CONT", "Cont", true),
            controls::entryColumn("EXPL", "Explicatie", false),
            controls::entryColumn("TERT", "Cod Tert", true),
            controls::entryColumn("NUMETERT", "Tert", true),
            controls::entryColumn("MARCA", "Referinta", true),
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
    datPrimaryRS->setColumns(coloane());
    datPrimaryRS->setErrorHandler([this](const platform::Error& e) {
        reportError(e, QStringLiteral("TDBGrid1_BeforeUpdate"));
    });
    sume_ = {
        datPrimaryRS,
        TDBGrid1,
        kPlata,
        kIncasare,
        QStringLiteral("USERNAME"),
        [this] { return txtFields[2]->text(); },
        utilizator_,
        txtSoldDebitor,
        txtSoldCreditor,
        QStringLiteral("Total"),
        [this](const platform::Error& e, const QString& procedure) { reportError(e, procedure); }};
    controls::WriteThroughModel::Hooks hooks;
    bank::reguliSume(hooks, sume_);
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
        Total();
    };
    datPrimaryRS->setHooks(hooks);

    TDBGrid1->setAllowDelete(true);
    TDBGrid1->setEnterMovesToNextCell(true);
    connect(TDBGrid1, &controls::GridView::postClick, this, &frmCasa::TDBGrid1_PostEvent);
}

void frmCasa::latimiColoane() {
    QTableView* table = TDBGrid1->table();
    const int chars = table->fontMetrics().averageCharWidth();
    std::vector<int> widths{7, 8, 21, 8, 26, 10, 13, 13, 8, 19, 11, 8, 10, 14};
    for (int& width : widths) width = width * chars + 12;
    table->setColumnHidden(kUserName, true);
    TDBGrid1->setDefaultColumnWidths(std::move(widths));
}

Variant frmCasa::camp(int row, const QString& field) const {
    return datPrimaryRS->fieldValue(row, field);
}

int frmCasa::liniaCurenta() { return controls::currentEntryLine(*TDBGrid1, *datPrimaryRS); }

void frmCasa::reportError(const platform::Error& error, const QString& procedure) {
    controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form, objectName());
}

void frmCasa::ascundeListe(unsigned liste) {
    if (liste & ListaCont) lstCont->hide();
    if (liste & ListaTerti) lstTerti->hide();
    if (liste & ListaReferinte) lstRefSuma->hide();
    if (liste & ListaCentruCost) cboCentruCost[0]->hide();
    if (liste & ListaTrezorerie) cboCentruCost[1]->hide();
    if (liste & ListaCotaTva) cboContTVA->hide();
}

void frmCasa::Total() { bank::totaluri(sume_); }

// After a click on a cell (or F4 on the current one): the list of its column, the column locks.
void frmCasa::TDBGrid1_PostEvent(const QModelIndex& cell) {
    if (!cell.isValid()) return;
    const int row = cell.row();
    try {
        const RandGrila rand{camp(row, QStringLiteral("CONT")), camp(row, QStringLiteral("TERT")),
                             camp(row, QStringLiteral("NUMETERT"))};
        aplicaClic(row, cash::clicCelula(datPrimaryRS->columns()[cell.column()].field, rand,
                                         EsteContTert, radacini_));
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            e.description() + QStringLiteral(" -  TDBGrid1_PostEvent"), platform::kMsgOkOnly);
    }
}

void frmCasa::aplicaClic(int row, const ClicCelula& clic) {
    ascundeListe(clic.ascunde);
    if (!controls::accepted(clic.mesaj)) return;
    if (clic.explDoarCitire) TDBGrid1->setColumnLocked(kExpl, *clic.explDoarCitire);
    if (clic.sumeDoarCitire) {
        TDBGrid1->setColumnLocked(kPlata, *clic.sumeDoarCitire);
        TDBGrid1->setColumnLocked(kIncasare, *clic.sumeDoarCitire);
    }
    if (clic.golesteTextTerti) lstTerti->clearEditText();
    if (clic.interogareTerti) {
        interogareTerti_ = *clic.interogareTerti;
        umpleTerti();
    }
    if (clic.contCurent) {
        const int item =
            lstCont->findText(*clic.contCurent + QLatin1Char('-'), Qt::MatchStartsWith);
        if (item >= 0) lstCont->setCurrentIndex(item);
    }
    switch (clic.deschide) {
        case ListaCont:
            pickers_->showOver(*TDBGrid1, lstCont, 420);
            break;
        case ListaTerti:
            pickers_->showOver(*TDBGrid1, lstTerti, 320);
            break;
        case ListaCentruCost:
            pickers_->showOver(*TDBGrid1, cboCentruCost[0], 220);
            break;
        case ListaTrezorerie:
            pickers_->showOver(*TDBGrid1, cboCentruCost[1], 220);
            break;
        case ListaCotaTva: {
            QRect cell = TDBGrid1->currentCellRect();
            cell.setWidth(std::max(cell.width(), cboContTVA->sizeHint().width()));
            cboContTVA->setGeometry(cell);
            cboContTVA->show();
            cboContTVA->raise();
            cboContTVA->setFocus();
            break;
        }
        case ListaReferinte:
            lstRefSuma->setEnabled(true);
            FillListRefSuma(row);
            if (!FaraReferinte) lstRefSuma->showOver(TDBGrid1->currentCellRect());
            break;
        default:
            break;
    }
    if (clic.faraContTert) EsteContTert = false;
}

}  // namespace cash
