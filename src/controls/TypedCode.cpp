/*
 * Trims the typed text and scans the offered codes in order, so of two differing only in letter
 * case the earlier one is returned.
 */
#include "controls/TypedCode.h"

namespace controls {

TypedCode typedCode(const QString& typed, const QStringList& offered, const QString& what) {
    const QString code = typed.trimmed();
    if (code.isEmpty()) return {};
    for (const QString& one : offered)
        if (one.compare(code, Qt::CaseInsensitive) == 0) return {one, {}};
    return {{}, what + QLatin1Char(' ') + code + QStringLiteral(" nu exista in lista !")};
}

}  // namespace controls
