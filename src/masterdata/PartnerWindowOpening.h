#pragma once

#include "platform/Variant.h"

namespace masterdata {

// What a partner window opened from a document shows, by the partner code it is given.
struct PartnerWindowOpening {
    enum class Kind {
        None,        // a code that is not a number: no window
        NewPartner,  // the empty text or Empty: the card of a new partner
        OnePartner,  // a number or a numeric text: the list of that partner only
    };
    Kind kind = Kind::None;
    long long code = 0;  // OnePartner: the code as a whole number
};

PartnerWindowOpening partnerWindowOpening(const platform::Variant& code);

}  // namespace masterdata
