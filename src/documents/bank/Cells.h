#pragma once

#include <QString>

#include "platform/Variant.h"

namespace bank {

// The code of the lei, as the currency cells and the references hold it.
inline const QString kLei = QStringLiteral("LEI");

// An amount cell without a value (Null, Empty or blank text): it counts as 0.
inline bool sumaGoala(const platform::Variant& valoare) {
    return valoare.textOrEmpty().trimmed().isEmpty();
}

}  // namespace bank
