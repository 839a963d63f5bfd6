#pragma once

#include <QString>
#include <functional>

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

// Runs `postare`, a posting that raises EroarePostare, and reports its failure as the entry
// windows do: a refusal the program raised as its text alone (then `dupaRefuz`, given that
// text, follows it), any other as postingErrorReport naming SalvareDateInInregistrari and the
// step, with the critical icon and the title `titlu` (empty: the default title). Gives whether
// it posted; an error that is no EroarePostare goes to the caller.
bool postareRaportata(const std::function<void()>& postare, const QString& titlu,
                      const std::function<void(const QString& refuz)>& dupaRefuz = {});

}  // namespace journal
