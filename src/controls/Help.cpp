/*
 * Opens the help file through one launcher shared by the whole program, which scopes swap in and
 * put back.
 */
#include "controls/Help.h"

#include <stdexcept>
#include <utility>

#include "controls/AfiseazaMesaj.h"
#include "platform/Error.h"
#include "platform/Files.h"

namespace controls {

namespace {

HelpLauncher& installed() {
    static HelpLauncher launcher;
    return launcher;
}

}  // namespace

QString helpFile() {
    return platform::files::findNoCase(platform::files::programFolder(),
                                       QStringLiteral("dureska.chm"));
}

HelpLauncherScope::HelpLauncherScope(HelpLauncher launcher)
    : previous_(std::exchange(installed(), std::move(launcher))) {}

// Scopes must end in the reverse order of their creation, or an outer one's launcher is replaced
// by a stale one.
HelpLauncherScope::~HelpLauncherScope() { installed() = std::move(previous_); }

void showHelp(int helpContext) {
    // A copy, so the running launcher outlives a change of the installed one.
    const HelpLauncher launch = installed();
    if (!launch) throw std::logic_error("showHelp: no help launcher installed");
    try {
        launch(helpFile(), helpContext);
    } catch (const platform::Error& e) {
        AfiseazaMesaj(e.description());
    }
}

}  // namespace controls
