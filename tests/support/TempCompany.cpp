/*
 * Copies the template into a fresh temporary folder, which QTemporaryDir by default removes with
 * its contents.
 */
#include "support/TempCompany.h"

#include <QFile>
#include <stdexcept>

namespace testsupport {

QString templatePath() { return QStringLiteral(DURESKA_TEMPLATE_DB); }

TempCompany::TempCompany(const QString& fileName) : fileName_(fileName) {
    if (!dir_.isValid() || !QFile::copy(templatePath(), path()))
        throw std::runtime_error("cannot make a company file from the template");
    // QFile::copy carries the template's permissions over, so a read-only template would give a
    // read-only company file.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
}

QString TempCompany::folder() const { return dir_.path() + QLatin1Char('/'); }

QString TempCompany::path() const { return folder() + fileName_; }

}  // namespace testsupport
