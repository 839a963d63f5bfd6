#pragma once

#include <QString>

#include "data/ExchangeFile.h"
#include "platform/Error.h"

// Error reports of the import window's routines, in the standard form naming frmImport.
namespace shell::importreport {

// A message of the import, kept until its transaction has ended (no box is open under the
// write lock): in the system message box titled with the program's name, or in the program's
// box with the default title; `code` is the OK button with an icon or none.
struct Report {
    QString text;
    int code = 0;
    bool systemBox = false;
};

// The error report naming the routine, for the system box and for the program's box.
Report systemReport(const platform::Error& error, const QString& routine, int code);
Report programReport(const platform::Error& error, const QString& routine, int code);

void show(const Report& message);

// In the program's message box with that code, with the default title.
void toProgramBox(const platform::Error& error, const QString& routine, int code);

// A chosen file that the reader refused: one that does not load as "Fisierul XML nu poate fi
// incarcat" (OK, no icon); a fault of its header as the report of GetXMLHeader and one of its
// tables as that of XMLNode2Recordset, both with the critical icon; all in the program's box.
void fileRefused(const data::exchange::ReadError& error);

}  // namespace shell::importreport
