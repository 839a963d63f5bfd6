/*
 * Compacts the company database into a temporary copy and puts that copy in place of the original,
 * all under an exclusive lock. The command wraps this with a wait cursor and messages.
 */
#include "shell/CompactareBD.h"

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/MessageCodes.h"
#include "platform/TemporaryFile.h"
#include "platform/WaitCursor.h"
#include "shell/CompanyFileLock.h"

namespace shell {

void compactCompanyFile(const QString& path, const std::function<void()>& beforeReplace) {
    CompanyFileLock lock(path);
    // Declared after the lock and so destroyed before it: the copy is cleaned up while the file is
    // still held.
    const platform::files::TemporaryFile compacted(path + QStringLiteral(".compactare"));
    lock.file().compactInto(compacted.fileName());
    if (beforeReplace) beforeReplace();
    lock.file().replaceWith(compacted.fileName());
    // Released explicitly because the destructor swallows errors from reopening the report
    // connections, while here they reach the caller.
    lock.release();
}

void CompactareBD() {
    try {
        {
            const platform::WaitCursor wait;
            compactCompanyFile(platform::files::findNoCase(data::CaleBazeDate, data::NumeBazaDate));
        }
        controls::AfiseazaMesaj(QStringLiteral("Compactarea bazei de date ") + data::NumeBazaDate +
                                    QStringLiteral(" s-a realizat cu succes !"),
                                platform::kMsgInformation);
    } catch (const platform::Error& e) {
        if (e.number() == kErrCompanyInUse) {
            controls::AfiseazaMesaj(e.description());
        } else {
            platform::Dialogs::instance().standardMessage(
                platform::errorText(e) + QStringLiteral(" Eroare la compactarea bazelor de date"));
        }
    }
}

}  // namespace shell
