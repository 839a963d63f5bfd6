/*
 * Derives company file names and paths.
 */
#include "data/CompanyFiles.h"

#include "data/LoginState.h"
#include "platform/Files.h"

namespace data {

QString templatePath(const QString& folder) {
    return platform::files::findNoCase(folder, QStringLiteral("Tavelo.mdb"));
}

// The floor of 0 matters: left() takes a negative count as the whole name.
QString companyFileStem() { return NumeBazaDate.left(qMax<qsizetype>(0, NumeBazaDate.size() - 4)); }

}  // namespace data
