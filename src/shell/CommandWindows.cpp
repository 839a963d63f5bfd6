/*
 * Maps the name of a menu command to the window it opens. Each entry pairs a window key with a
 * function that creates the window, so looking a command up creates nothing.
 */
#include "shell/CommandWindows.h"

#include <map>

#include "shell/frmAbout.h"
#include "shell/frmConexiuni.h"
#include "shell/frmExport.h"
#include "shell/frmImport.h"
#include "shell/frmParamSoc.h"
#include "shell/frmRestaurare.h"
#include "shell/frmSalvare.h"
#include "shell/frmSocietati.h"
#include "shell/frmUtilizatori.h"

namespace shell {

namespace {

// The window type is fixed at compile time, and each call of the stored function makes a new
// window.
template <typename Window>
CommandWindow window(const char* key) {
    return CommandWindow{QString::fromLatin1(key), [] { return new Window; }};
}

// Built on the first call and then shared by later lookups.
const std::map<QString, CommandWindow>& catalogue() {
    static const std::map<QString, CommandWindow> windows = {
        {QStringLiteral("mnuFilemnuSocCre"), window<frmSocietati>("frmSocietati")},
        {QStringLiteral("mnuFilemnuSocConf"), window<frmParamSoc>("frmParamSoc")},
        {QStringLiteral("mnuUtilizatori"), window<frmUtilizatori>("frmUtilizatori")},
        {QStringLiteral("mnuConexiuni"), window<frmConexiuni>("frmConexiuni")},
        {QStringLiteral("mnuHelpAbout"), window<frmAbout>("frmAbout")},
        {QStringLiteral("mnuSalvare"), window<frmSalvare>("frmSalvare")},
        {QStringLiteral("mnuRestaurare"), window<frmRestaurare>("frmRestaurare")},
        {QStringLiteral("mnuExport"), window<frmExport>("frmExport")},
        {QStringLiteral("mnuImport"), window<frmImport>("frmImport")},
    };
    return windows;
}

}  // namespace

// An unknown command, or one in different letter case, gives a default CommandWindow, which the
// caller must be ready for.
CommandWindow commandWindow(const QString& command) {
    const auto found = catalogue().find(command);
    return found == catalogue().end() ? CommandWindow{} : found->second;
}

}  // namespace shell
