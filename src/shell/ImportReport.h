#pragma once

#include <QString>

#include "platform/Error.h"

// Error reports of the import window's routines, in the standard form naming frmImport.
namespace shell::importreport {

inline constexpr int kNoIcon = 0;
inline constexpr int kCritical = 16;

// In the system message box, titled with the program's name.
void toSystemBox(const platform::Error& error, const QString& routine, int icon);
// In the program's message box, with the default title.
void toProgramBox(const platform::Error& error, const QString& routine, int icon);

}  // namespace shell::importreport
