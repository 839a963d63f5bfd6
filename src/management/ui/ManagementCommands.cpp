/*
 * Ties each management report window to the command that opens it. The template argument picks the
 * window class and the mode says how it opens; the cash flow window is the only one here opened as
 * a modal, owned window.
 */
#include "management/ui/ManagementCommands.h"

#include "management/ui/frmGrafice.h"
#include "management/ui/frmRapBuget.h"
#include "management/ui/frmRapCashFlow.h"
#include "management/ui/frmTablouBord.h"

namespace management {

controls::CommandTable commands() {
    return {
        controls::windowCommand<ui::frmTablouBord>("mnuTablouBord", controls::WindowMode::NewChild),
        controls::windowCommand<ui::frmRapBuget>("mnuExecutieBugetara",
                                                 controls::WindowMode::NewChild),
        controls::windowCommand<ui::frmRapCashFlow>("mnuCashFlow",
                                                    controls::WindowMode::NewModalOwned),
        controls::windowCommand<ui::frmGrafice>("mnuGrafice", controls::WindowMode::NewWindow),
    };
}

}  // namespace management
