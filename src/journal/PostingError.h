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

// Runs a posting that counts its steps in `pas` (10, 20, ...): an error it raises leaves as an
// EroarePostare with the step it stopped at.
template <class Postare>
auto pePasi(Postare&& postare) {
    int pas = 0;
    try {
        return postare(pas);
    } catch (const platform::Error& e) {
        throw EroarePostare(e, pas);
    }
}

}  // namespace journal
