/*
 * Finds the window that belongs to a main-window command. commandWindow looks the command up in a
 * fixed table whose entries pair a key with a factory; no window is built until the caller runs
 * that factory.
 */
#include "shell/ui/CommandWindows.h"

#include <map>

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

namespace {

// `key` has to repeat the class name by hand. Each call of the factory makes another parentless
// window, which the caller must take over.
template <typename Window>
CommandWindow window(const char* key) {
    return CommandWindow{QString::fromLatin1(key), [] { return new Window; }};
}

const std::map<QString, CommandWindow>& catalogue() {
    // Built on the first lookup and kept for the rest of the run.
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

CommandWindow commandWindow(const QString& command) {
    const auto found = catalogue().find(command);
    // The match is exact, including case; an unknown command gives an empty key and factory, so
    // test the factory before calling it.
    return found == catalogue().end() ? CommandWindow{} : found->second;
}

}  // namespace shell
