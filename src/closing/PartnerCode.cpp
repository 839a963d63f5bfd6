/*
 * Tests a partner code by its kind first, so the number 0, "0" and blanks all name nobody.
 */
#include "closing/PartnerCode.h"

namespace closing {

bool withoutPartner(const platform::Variant& tert) {
    if (tert.isNull() || tert.isEmpty()) return true;
    if (tert.isNumber()) return tert.toDouble() == 0;
    const QString text = tert.toText().trimmed();
    return text.isEmpty() || (tert.isNumeric() && tert.toDouble() == 0);
}

}  // namespace closing
