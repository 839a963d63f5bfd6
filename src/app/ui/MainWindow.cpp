/*
 * Makes the main window and keeps it as the receiver of the journal's transfer notices. A notice
 * carries a target, which is matched to one type of entry window, and the windows of that type
 * found under the main window reload. The listener reaches the main window through a guarded
 * pointer, so a notice arriving after the window is gone does nothing.
 */
#include "app/ui/MainWindow.h"

#include <QPointer>

#include "app/ui/ProgramCommands.h"
#include "documents/bank/ui/frmBanca.h"
#include "documents/cash/ui/frmCasa.h"
#include "documents/invoices/ui/frmPrelCump.h"
#include "documents/invoices/ui/frmPrelVanz.h"
#include "journal/ui/TransferListener.h"
#include "shell/ui/frmMain.h"
#include "vouchers/ui/frmDiverse.h"

namespace app {

namespace {

// A QPointer turns null by itself when its widget is destroyed, which both the listener and the
// destroyed handler rely on.
QPointer<QWidget>& listening() {
    static QPointer<QWidget> main;
    return main;
}

template <typename Window>
void reloadOpen(const QWidget& main) {
    // findChildren searches the whole tree below the main window; with no such window open the
    // loop does not run.
    for (Window* window : main.findChildren<Window*>()) window->reload();
}

void reloadTarget(const QWidget& main, journal::TransferTarget target) {
    using journal::TransferTarget;
    switch (target) {
        case TransferTarget::Bank:
            reloadOpen<bank::frmBanca>(main);
            return;
        case TransferTarget::Cash:
            reloadOpen<cash::frmCasa>(main);
            return;
        case TransferTarget::Voucher:
            reloadOpen<vouchers::frmDiverse>(main);
            return;
        case TransferTarget::Purchase:
            reloadOpen<invoices::frmPrelCump>(main);
            return;
        case TransferTarget::Sale:
            reloadOpen<invoices::frmPrelVanz>(main);
            return;
    }
}

}  // namespace

shell::frmMain* makeMainWindow() {
    auto* main = new shell::frmMain(programCommands());
    listening() = main;
    journal::setTransferListener([](journal::TransferTarget target) {
        if (const QWidget* shown = listening()) reloadTarget(*shown, target);
    });
    // The pointer is already null when the window goes; a later main window keeps its listener.
    QObject::connect(main, &QObject::destroyed, [] {
        if (!listening()) journal::setTransferListener({});
    });
    return main;
}

}  // namespace app
