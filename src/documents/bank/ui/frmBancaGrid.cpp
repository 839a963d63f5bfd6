#include <QLineEdit>
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/EntryPickers.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridView.h"
#include "documents/bank/Cells.h"
#include "documents/bank/GridEntry.h"
#include "documents/bank/Totals.h"
#include "documents/bank/ui/frmBanca.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

namespace {

using platform::Variant;

// Account, partner, reference, cost-centre and treasury cells are filled through their lists.
std::vector<controls::GridColumn> coloane() {
    return {controls::entryColumn("NRLINIE", "NRLINIE", true),
            controls::entryColumn("CONT", "Cont", true),
            controls::entryColumn("EXPL", "Explicatie", false),
            controls::entryColumn("TERT", "Tert", true),
            controls::entryColumn("NUMETERT", "Nume tert", true),
            controls::entryColumn("MARCA", "Referinta", true),
            controls::entryColumn("PLATA", "Plata", false, "Standard"),
            controls::entryColumn("INCASARE", "Incasare", false, "Standard"),
            controls::entryColumn("DocExplicatie", "Document operatie", false),
            controls::entryColumn("CODBUG", "Centru cost", true),
            controls::entryColumn("UserName", "USERNAME", true),
            controls::entryColumn("CODTREZO", "Cod Trezorerie", true)};
}

}  // namespace

void frmBanca::deschideLinii() {
    datPrimaryRS->setRecordset(linii_.linii());
    datPrimaryRS->showNewRowLine();
}

void frmBanca::setHooks() {
    datPrimaryRS->setColumns(coloane());
    datPrimaryRS->setErrorHandler([this](const platform::Error& e) {
        reportError(e, QStringLiteral("TDBGrid1_BeforeUpdate"));
    });
    sume_ = {
        datPrimaryRS,
        TDBGrid1,
        kPlata,
        kIncasare,
        QStringLiteral("UserName"),
        [this] { return txtFields[2]->text(); },
        utilizator_,
        txtSoldDebitor,
        txtSoldCreditor,
        QStringLiteral("pCalculTotaluri"),
        [this](const platform::Error& e, const QString& procedure) { reportError(e, procedure); }};
    controls::WriteThroughModel::Hooks hooks;
    reguliSume(hooks, sume_);
    hooks.beforeDelete = [this](int) {
        ascundeListe(kToateListele);
        return true;
    };
    hooks.afterDelete = [this](const std::vector<Variant>&) { pCalculTotaluri(); };
    datPrimaryRS->setHooks(hooks);

    TDBGrid1->setAllowDelete(true);
    TDBGrid1->setEnterMovesToNextCell(true);
    connect(TDBGrid1, &controls::GridView::postClick, this, &frmBanca::TDBGrid1_PostEvent);
}

void frmBanca::latimiColoane() {
    QTableView* table = TDBGrid1->table();
    const int chars = table->fontMetrics().averageCharWidth();
    const int widths[] = {7, 8, 25, 5, 26, 10, 13, 13, 18, 10, 10, 13};
    for (int column = 0; column <= kCodTrezo; ++column)
        table->setColumnWidth(column, widths[column] * chars + 12);
    table->setColumnHidden(kUserName, true);
}

Variant frmBanca::camp(int row, const QString& field) const {
    return datPrimaryRS->fieldValue(row, field);
}

int frmBanca::liniaCurenta() { return controls::currentEntryLine(*TDBGrid1, *datPrimaryRS); }

void frmBanca::reportError(const platform::Error& error, const QString& procedure) {
    if (!controls::AfiseazaRefuzProgram(error))
        controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form, objectName());
}

void frmBanca::ascundeListe(unsigned liste) {
    if (liste & ListaCont) lstCont->hide();
    if (liste & ListaTerti) lstTerti->hide();
    if (liste & ListaReferinte) lstRefSuma->hide();
    if (liste & ListaCentruCost) cboCentruCost[0]->hide();
    if (liste & ListaTrezorerie) cboCentruCost[1]->hide();
}

void frmBanca::pCalculTotaluri() { totaluri(sume_); }

// After a click on a cell (or F4 on the current one): the list of its column, the column locks.
void frmBanca::TDBGrid1_PostEvent(const QModelIndex& cell) {
    if (!cell.isValid()) return;
    const int row = cell.row();
    try {
        const RandGrila rand{camp(row, QStringLiteral("CONT")), camp(row, QStringLiteral("TERT")),
                             camp(row, QStringLiteral("NUMETERT"))};
        aplicaClic(row, clicCelula(datPrimaryRS->columns()[cell.column()].field, rand, ContCuTert,
                                   radacini_));
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::errorText(e), platform::kMsgOkOnly);
    }
}

void frmBanca::aplicaClic(int row, const ClicCelula& clic) {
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
        case ListaReferinte:
            lstRefSuma->setEnabled(true);
            FillListRefSuma(row);
            if (!FaraFacturi) lstRefSuma->showOver(TDBGrid1->currentCellRect());
            break;
        default:
            break;
    }
}

}  // namespace bank
