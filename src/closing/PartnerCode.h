#pragma once

#include "platform/Variant.h"

namespace closing {

// A partner code that names no partner: Null, 0 (a number or a numeric text) or a blank text.
bool withoutPartner(const platform::Variant& tert);

}  // namespace closing
