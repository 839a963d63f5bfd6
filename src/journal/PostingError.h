#pragma once

#include "platform/Error.h"

namespace journal {

// A failed posting: the error and the step it stopped at (10, 20, ...), for the report
// "Eroare  n - ...", "Procedura: SalvareDateInInregistrari Linia: " and the step.
class EroarePostare : public platform::Error {
public:
    EroarePostare(const platform::Error& eroare, int pas);
    int pas() const { return pas_; }

private:
    int pas_;
};

}  // namespace journal
