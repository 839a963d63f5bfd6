/*
 * Builds the table that ties each menu item's name to what it runs. Most entries create a window,
 * whose mode says whether an open one is reused and whether it is modal; the last two call a
 * routine without a window of their own here. The table is made anew at each call.
 */
#include "shell/ui/ShellCommands.h"

#include "shell/CompactareBD.h"
#include "shell/Denominare.h"
#include "shell/RestoreVersionCheck.h"
#include "shell/ui/frmAbout.h"
#include "shell/ui/frmConexiuni.h"
#include "shell/ui/frmExport.h"
#include "shell/ui/frmImport.h"
#include "shell/ui/frmParamSoc.h"
#include "shell/ui/frmRestaurare.h"
#include "shell/ui/frmSalvare.h"
#include "shell/ui/frmSocietati.h"
#include "shell/ui/frmUtilizatori.h"

namespace shell {

using controls::windowCommand;
using controls::WindowMode;

controls::CommandTable commands() {
    // Built apart from the list because it alone gets an endsProgram check, which must be set
    // before the command is copied into the table.
    controls::Command restore =
        windowCommand<frmRestaurare>("mnuRestaurare", WindowMode::NewModalOwned);
    // A restored file made by another program revision needs the program started again.
    restore.endsProgram = [] { return checkVersionAfterRestore(); };
    return {
        windowCommand<frmSocietati>("mnuFilemnuSocCre", WindowMode::SingleChild),
        windowCommand<frmParamSoc>("mnuFilemnuSocConf", WindowMode::SingleChild),
        windowCommand<frmUtilizatori>("mnuUtilizatori", WindowMode::SingleChild),
        windowCommand<frmConexiuni>("mnuConexiuni", WindowMode::NewWindow),
        windowCommand<frmAbout>("mnuHelpAbout", WindowMode::SingleModalOwned),
        windowCommand<frmSalvare>("mnuSalvare", WindowMode::NewModalOwned),
        restore,
        windowCommand<frmExport>("mnuExport", WindowMode::NewModal),
        windowCommand<frmImport>("mnuImport", WindowMode::NewModal),
        controls::routineCommand("mnuCompactare", [] { CompactareBD(); }),
        controls::routineCommand("mnuDenominare", [] { Denominare(); }),
    };
}

}  // namespace shell
