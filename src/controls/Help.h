#pragma once

#include <QString>
#include <functional>

// The program's help: the help file beside the program, handed to a viewer.
namespace controls {

// "dureska.chm" in the program folder, found without regard to letter case; the path is given
// even when there is no such file.
QString helpFile();

// Hands a help file to a viewer, opened at a help topic (0: the file's start), and does not
// wait for it; raises platform::Error when no viewer could be started.
using HelpLauncher = std::function<void(const QString& file, int helpContext)>;

// Makes showHelp use a launcher for as long as it lives, the one before it afterwards.
// ProgramUi installs the desktop's; tests install their own.
class HelpLauncherScope {
public:
    explicit HelpLauncherScope(HelpLauncher launcher);
    ~HelpLauncherScope();
    HelpLauncherScope(const HelpLauncherScope&) = delete;
    HelpLauncherScope& operator=(const HelpLauncherScope&) = delete;

private:
    HelpLauncher previous_;
};

// Opens the help file at the topic. A viewer that cannot be started is reported with the
// error's description in the program's message box (OK, no icon, the default title). Asking
// with no launcher installed is a logic error.
void showHelp(int helpContext = 0);

}  // namespace controls
