/*
 * Keeps one folder path as a single named value in the platform settings, written and read under
 * the same key and name.
 */
#include "data/Registry.h"

#include "platform/Settings.h"

namespace data {

namespace {

const QString kKeyPath = QStringLiteral("Software\\TAVELO\\Setari");
const QString kValueName = QStringLiteral("DatabasesPath");

}  // namespace

void SalveazaCaleBazeDate(const QString& folder) {
    platform::settings::writeRegistry(kKeyPath, kValueName, folder);
}

QString CitesteCaleBazeDate() { return platform::settings::readRegistry(kKeyPath, kValueName); }

}  // namespace data
