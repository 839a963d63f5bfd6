#pragma once

#include "platform/db/Connection.h"
#include "vat/declarations/D394Request.h"

// The run of declaration 394 since 2012 once the window's checks have passed: the XML file and
// its text twin in the company's folder under the program folder.
namespace vat::declarations {

// Makes the program folder's "D394" when missing; raises error 75 when it cannot.
void asiguraFolderD394();

// Reads the company's identity (error 94 for a code missing or empty without its "RO"), the
// user's records of the request's period, then writes program folder + "D394/" + code +
// "/D394_<dd.MM.yyyy - hh.mm.ss>.xml" and announces it, then the text twin (Windows-1250,
// CR LF) under a new stamp and announces it. Raises error 75 when the folder or a file cannot
// be written, a file then left as it was.
void scrieD394(platform::db::Connection& db, const CerereD394& c, const AnuntaD394& anunta);

}  // namespace vat::declarations
