/*
 * Tells whether the template and the first company file are present, and makes the second by
 * copying the first. CreeazaPrimaSocietate takes its folder from data::CaleBazeDate, so that must
 * be set before the call. The copy is made writable before the revision is stamped into it.
 */
#include "app/FirstCompany.h"

#include <QFile>
#include <QFileInfo>

#include "data/CompanyFiles.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "shell/VersionCheck.h"

namespace app {

namespace {

const QString kPrimaSocietate = QStringLiteral("Tavelo01.mdb");

}  // namespace

bool ExistaSablon(const QString& folder) { return QFileInfo::exists(data::templatePath(folder)); }

bool ExistaPrimaSocietate(const QString& folder) {
    return platform::files::existsNoCase(folder, kPrimaSocietate);
}

void CreeazaPrimaSocietate() {
    const QString source = data::templatePath(data::CaleBazeDate);
    const QString target = platform::files::findNoCase(data::CaleBazeDate, kPrimaSocietate);
    // Tested apart from the copy, so that a missing template gets its own error instead of the
    // access error below.
    if (!QFileInfo::exists(source))
        throw platform::Error(platform::kErrFileNotFound,
                              QStringLiteral("File not found: ") + source);
    // QFile::copy does not overwrite, so a target that already exists is kept and the error is
    // raised.
    if (!QFile::copy(source, target))
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Path/File access error: ") + target);
    // An installed template may be read-only; its copy is the company's file.
    QFile::setPermissions(target,
                          QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    shell::ActualizareVersiuneBD(QFileInfo(target).fileName());
}

}  // namespace app
