#pragma once

#include <QString>

#include "platform/Error.h"

// Error reports of the import window's routines, in the standard form naming frmImport.
namespace shell::importreport {

// In the system message box with that code (OK with an icon or none), titled with the
// program's name.
void toSystemBox(const platform::Error& error, const QString& routine, int code);
// In the program's message box with that code, with the default title.
void toProgramBox(const platform::Error& error, const QString& routine, int code);

}  // namespace shell::importreport
