/*
 * Asks for a target path with the save dialog, then hands the grid snapshot to
 * controls::writeGridHtml. The proposal is built from CaleBazeDate of the login state. A cancelled
 * dialog or a refused replacement returns before the writer is called.
 */
#include "data/ListingCopy.h"

#include <QDir>
#include <QFileInfo>

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"

namespace data {

namespace {

QString proposedListingPath(const QString& fileName) {
    const QFileInfo folder(CaleBazeDate);
    const bool usable = !CaleBazeDate.isEmpty() && folder.isDir() && folder.isWritable();
    return QDir(usable ? CaleBazeDate : QDir::homePath()).filePath(fileName);
}

// No is the default button, so a bare Enter keeps the existing file. Any answer but yes counts as
// a refusal.
bool replaceAgreed(const QString& path) {
    return controls::AfiseazaMesaj(QStringLiteral("Fisierul ") + QDir::toNativeSeparators(path) +
                                       QStringLiteral(" exista deja ! Doriti sa il inlocuiti ?"),
                                   platform::kMsgYesNo + platform::kMsgQuestion +
                                       platform::kMsgDefaultButton2) == platform::kAnswerYes;
}

}  // namespace

void saveListingHtml(const controls::GridSnapshot& grid, const QString& fileName,
                     controls::HtmlWrite mode, const controls::ListingHeading& heading) {
    const QString path = platform::Dialogs::instance().saveFileName(
        QStringLiteral("Salvare HTML"), proposedListingPath(fileName),
        QStringLiteral("Pagini HTML (*.htm *.html)"), false);
    if (path.isEmpty()) return;
    // The mode is tested first, so an append skips the question.
    if (mode == controls::HtmlWrite::Replace && QFileInfo::exists(path) && !replaceAgreed(path))
        return;
    controls::writeGridHtml(grid, path, mode, heading);
}

}  // namespace data
