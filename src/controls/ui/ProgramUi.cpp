#include "controls/ui/ProgramUi.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include "controls/ui/WindowLook.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/RomanianLanguage.h"

namespace controls {

namespace {

// The desktop opens the file with its viewer for the file's kind, at the file's start: it has
// no way to name a topic.
void openOnDesktop(const QString& file, int /*helpContext*/) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Path/File access error: ") + file);
}

}  // namespace

ProgramUi::ProgramUi() : help_(openOnDesktop) {
    platform::installRomanian();
    QApplication::setWindowIcon(programIcon());
    platform::Dialogs::instance().setBackend(&dialogs_);
}

ProgramUi::~ProgramUi() { platform::Dialogs::instance().setBackend(nullptr); }

}  // namespace controls
