#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/report/Preview.h"
#include "vat/declarations/D394Request.h"

// Declaration 394 by semester, for the years before 2012: the semester, the declarant's checks
// and the run from the window's "OK" to the printed summary.
namespace vat::declarations {

// The semester of a run, both days included.
struct SemestruD394 {
    QDate inceput;
    QDate sfarsit;
    int numar = 1;  // 1 or 2
};

// Semester 1 runs from the fiscal year's start to the day before six months after it;
// semester 2 from the day after six months before the fiscal year's end to that end (months
// moved keep their day, clamped to the month's last).
SemestruD394 semestruD394(const CerereD394& c);

// The run: a refusal of the declarant (refuzDeclarant with "Declarant") is shown in the system's
// box and ends it; then a company row without the identification the declaration needs
// (refuzIdentificareD394) is refused in the program's box; a semester the user's journals were not
// both last built for is refused in the system's box; VAT payers refused for their code are named
// in the system's box and written to the error file, and end it; else the chosen text and its
// messages, and the printed summary comes back for the window to show modeless. Nothing when
// refused. Errors raise platform::Error: files written before the failure stay.
std::optional<platform::report::Preview> ruleazaD394Semestru(platform::db::Connection& db,
                                                             const CerereD394& c,
                                                             const AnuntaD394& anunta);

}  // namespace vat::declarations
