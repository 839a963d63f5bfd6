#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "platform/db/Connection.h"

// Settling partner documents in one run up to a date, by their settlement groups
// (data/PartnerDocuments.h).
namespace settlement {

// Marking: every line dated up to `panaLa` (a time of day counting on its day) of each group
// whose lines up to that day settle it gets LITM 'A' (data::MarcheazaGrupuriSoldatePanaLa);
// later lines of a group keep their mark, and no mark is cleared. Unmarking: every line up to the
// day gets a Null LITM. One statement in one write transaction on the caller's connection; gives
// the number of lines it wrote (lines already marked count again). Errors go to the caller, with
// nothing written.
std::int64_t MarcareToate(platform::db::Connection& db, const QDate& panaLa, bool demarcare);

// The message after a run that wrote `n` lines, with its message-box buttons.
struct MesajMarcare {
    QString text;
    int butoane = 0;
};
MesajMarcare mesajMarcareAutomata(bool demarcare, std::int64_t n);

}  // namespace settlement
