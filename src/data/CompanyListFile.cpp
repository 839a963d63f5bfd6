/*
 * Loads and saves a folder's company list, both through the same path lookup.
 */
#include "data/CompanyListFile.h"

#include "platform/Files.h"

namespace data {

namespace rx = platform::rowsetxml;

QString CaleListaSocietati(const QString& folder) {
    return platform::files::findNoCase(folder, QStringLiteral("Societat.xml"));
}

rx::Rowset CitesteListaSocietati(const QString& folder) {
    rx::Rowset list = rx::readFile(CaleListaSocietati(folder));
    // Sorts the rows in memory only; the file keeps its order until a list is written back.
    rx::sortRows(list, QStringLiteral("Cod"));
    return list;
}

void ScrieListaSocietati(const QString& folder, const rx::Rowset& list) {
    rx::writeFile(CaleListaSocietati(folder), list);
}

}  // namespace data
