/*
 * Sorts a partner code into three outcomes; emptiness is tested first, so that an empty code means
 * a new card before the numeric test can judge it.
 */
#include "masterdata/PartnerWindowOpening.h"

namespace masterdata {

PartnerWindowOpening partnerWindowOpening(const platform::Variant& code) {
    using Kind = PartnerWindowOpening::Kind;
    if (code.isEmpty() || (code.isText() && code.toText().isEmpty())) return {Kind::NewPartner};
    if (code.isNull() || !code.isNumeric()) return {Kind::None};
    return {Kind::OnePartner, code.toInt64()};
}

}  // namespace masterdata
