#include "data/OpenLines.h"

namespace data {

QString conditieLinieDeschisa(const QString& alias) {
    const QString column =
        alias.isEmpty() ? QStringLiteral("LITM") : alias + QStringLiteral(".LITM");
    return QStringLiteral("ifnull(%1, '') <> 'A'").arg(column);
}

}  // namespace data
