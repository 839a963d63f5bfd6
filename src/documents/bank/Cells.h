#pragma once

#include <QString>

#include "platform/Variant.h"

namespace bank {

// A cell's text, empty for Null.
inline QString textCelula(const platform::Variant& valoare) {
    return valoare.isNull() ? QString() : valoare.toText();
}

// An amount cell without a value (Null, Empty or blank text): it counts as 0.
inline bool sumaGoala(const platform::Variant& valoare) {
    return textCelula(valoare).trimmed().isEmpty();
}

}  // namespace bank
