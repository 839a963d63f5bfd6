#include "shell/CompactareBD.h"

#include <QFile>
#include <QFileInfo>

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "shell/CompanyFileLock.h"

namespace shell {

namespace {

void removeLeftover(const QString& path) {
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Nu se poate sterge fisierul ") + path);
}

}  // namespace

void compactCompanyFile(const QString& path, const std::function<void()>& beforeReplace) {
    const QFileInfo file(path);
    const QString compacted = file.absolutePath() + QStringLiteral("/Compact") + file.fileName();
    CompanyFileLock lock(path);
    // The company file is never deleted: a copy left by an earlier run is never the only one.
    removeLeftover(compacted);
    try {
        lock.file().compactInto(compacted);
        if (beforeReplace) beforeReplace();
        lock.file().replaceWith(compacted);
    } catch (...) {
        QFile::remove(compacted);
        throw;
    }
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
