#include "masterdata/AccountText.h"

namespace masterdata {

std::optional<QString> accountCode(const QString& text) {
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0) return std::nullopt;
    return text.left(dash);
}

}  // namespace masterdata
