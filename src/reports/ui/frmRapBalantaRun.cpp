/*
 * Runs the balance asked for: prepareBalance turns the request into a refusal or a query, the rows
 * are fetched, a synthetic balance gets its class totals, and the result opens in a modal grid. A
 * refusal or an empty result ends the run early with a message.
 */
#include "controls/AfiseazaMesaj.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/ui/WidgetDialogs.h"
#include "reports/ClassTotals.h"
#include "reports/ui/frmBalantaTDB.h"
#include "reports/ui/frmRapBalanta.h"

namespace reports {

using platform::db::Recordset;

void frmRapBalanta::cmdBalantaOK_Click() {
    const BalanceRequest request = readRequest();
    const BalanceRun run = prepareBalance(request, bounds_);
    if (!run.refusal.isEmpty()) {
        if (run.refusalBox == BalanceRun::Box::System)
            platform::Dialogs::instance().standardMessage(run.refusal);
        else
            controls::AfiseazaMesaj(run.refusal, run.refusalButtons);
        return;
    }
    try {
        platform::db::Connection connection;
        data::DeschideConexiune(connection);
        // The lambda confines the wait cursor to the query, so it is gone before a message or the
        // grid appears.
        Recordset rows = [&] {
            const platform::WaitCursor wait;
            return balanceRows(connection, run.query);
        }();
        if (rows.recordCount() == 0) {
            controls::AfiseazaMesaj(emptyBalanceMessage(request.start, request.end));
            return;
        }
        if (run.synthetic) {
            const platform::WaitCursor wait;
            // The totals are written over the same connection under the user's name, and the rows
            // returned replace the ones fetched.
            rows = writeClassTotals(
                connection, data::NumeUtilizator, rows,
                run.sortByAccount ? ClassTotalsOrder::ByAccount : ClassTotalsOrder::Written);
        }
        AfisareBalanta(std::move(rows), run, request.openingBalances);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(e.description());
    }
}

void frmRapBalanta::AfisareBalanta(Recordset rows, const BalanceRun& run, bool openingBalances) {
    // The dialog can live on the stack because the modal call returns only after it has closed.
    frmBalantaTDB grid(this);
    grid.setTipBalanta(run.tipBalanta);
    grid.setSolduriInitiale(openingBalances);
    grid.setNrColoaneBalanta(run.columns);
    grid.setTitlu(run.title);
    grid.setInterval(run.period);
    grid.setRecordset(std::move(rows));
    platform::execModal(grid);
}

}  // namespace reports
