#include "journal/PostingError.h"

namespace journal {

EroarePostare::EroarePostare(const platform::Error& eroare, int pas)
    : platform::Error(eroare.number(), eroare.description(), eroare.source()), pas_(pas) {}

}  // namespace journal
