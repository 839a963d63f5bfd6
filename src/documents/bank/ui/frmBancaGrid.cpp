#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/EntryWindow.h"
#include "documents/bank/GridEntry.h"
#include "documents/bank/ui/frmBanca.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

namespace {

using platform::Variant;

// Account, partner, cost-centre and treasury cells are filled through their lists; a reference
// is chosen in its list or typed. The cash window has much the same columns under other captions;
// each keeps its own list.
std::vector<controls::GridColumn> coloane() {
    return {controls::entryColumn("NRLINIE", "NRLINIE", true),
            controls::entryColumn("CONT", "Cont", true),
            controls::entryColumn("EXPL", "Explicatie", false),
            controls::entryColumn("TERT", "Tert", true),
            controls::entryColumn("NUMETERT", "Nume tert", true),
            controls::entryColumn("MARCA", "Referinta", false),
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
    controls::WriteThroughModel::Hooks hooks;
    hooks.beforeDelete = [this](int) {
        ascundeListe(kToateListele);
        return true;
    };
    hooks.afterDelete = [this](const std::vector<Variant>&) { totaluri(); };
    TreasuryWindow::setHooks(coloane(), kPlata, kIncasare, QStringLiteral("UserName"),
                             QStringLiteral("pCalculTotaluri"), std::move(hooks));
}

void frmBanca::latimiColoane() {
    QTableView* table = TDBGrid1->table();
    const int chars = table->fontMetrics().averageCharWidth();
    std::vector<int> widths{7, 8, 25, 5, 26, 10, 13, 13, 18, 10, 10, 13};
    for (int& width : widths) width = width * chars + 12;
    table->setColumnHidden(kUserName, true);
    TDBGrid1->setDefaultColumnWidths(std::move(widths));
}

// A program's refusal is shown as it is, any other error as a report.
void frmBanca::reportError(const platform::Error& error, const QString& procedure) {
    if (!controls::AfiseazaRefuzProgram(error)) TreasuryWindow::reportError(error, procedure);
}

void frmBanca::ascundeToateListele() { ascundeListe(kToateListele); }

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

}  // namespace bank
