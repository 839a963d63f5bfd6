#pragma once

#include <QDateTime>
#include <QString>

#include "platform/db/Connection.h"
#include "vat/declarations/D394Request.h"

// The run of declaration 394 since 2012 once the window's checks have passed: the XML file and
// its text twin in the company's folder under the program folder.
namespace vat::declarations {

// Makes the program folder's "D394" when missing; raises error 75 when it cannot.
void asiguraFolderD394();

// Reads the company's identity, refusing in the program's box a company row without the
// identification the declaration needs (refuzIdentificareD394); refuses (in the system's box,
// writing nothing) a period the user's journals were not both last built for; reads the user's
// records of the period, refusing in the same way VAT payers whose code the form can't take; then
// writes program folder + "D394/" + code + "/D394_<dd.MM.yyyy - hh.mm.ss>.xml" and announces it,
// then the text twin (Windows-1250, CR LF) under a new stamp and announces it. A name already taken
// (a run in the same second) gets " (2)", " (3)"... before the extension. Raises error 75 when the
// folder or a file cannot be written, no part of the file then left.
void scrieD394(platform::db::Connection& db, const CerereD394& c, const AnuntaD394& anunta);

}  // namespace vat::declarations
