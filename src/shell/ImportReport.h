#pragma once

#include <QString>

#include "data/ExchangeFile.h"
#include "platform/Error.h"

// Error reports of the import window's routines, in the standard form naming frmImport.
namespace shell::importreport {

// In the system message box with that code (OK with an icon or none), titled with the
// program's name.
void toSystemBox(const platform::Error& error, const QString& routine, int code);
// In the program's message box with that code, with the default title.
void toProgramBox(const platform::Error& error, const QString& routine, int code);

// A chosen file that the reader refused: one that does not load as "Fisierul XML nu poate fi
// incarcat" (OK, no icon); a fault of its header as the report of GetXMLHeader and one of its
// tables as that of XMLNode2Recordset, both with the critical icon; all in the program's box.
void fileRefused(const data::exchange::ReadError& error);

}  // namespace shell::importreport
