#pragma once

#include <QString>

#include "platform/Variant.h"

namespace shell {

// The structure version check run by the login after the password check: when the company
// file's Vu_Info.VERSIUNE differs from the program revision (or is Null, or `forced` is set),
// asks whether to upgrade; on "Da" backs the file up and upgrades it (ActualizareBD) and, only
// when both succeeded, stamps the revision and says so. Reports its own errors ("Verificat
// Versiune") and returns.
void VerificaVersiuneBD(bool forced);

// True when a stored structure version (Vu_Info.VERSIUNE) is Null or, read as a number,
// differs from the program revision; a value that is not a number raises an error.
bool differsFromRevision(const platform::Variant& stored);

// Reads Vu_Info.VERSIUNE of the company file and tells whether it differs from the program
// revision (differsFromRevision); `line` follows the steps, 10 reading, 20 comparing, 30 closing,
// for the caller's error report. Errors go to the caller with the recordset closed.
bool storedVersionDiffers(int& line);

// True when a stored structure version is Null or, read as a number, lower than the program
// revision; a value that is not a number raises an error.
bool olderThanRevision(const platform::Variant& stored);

// Takes the quick backup (SalvareBD, into Salv_Tavelo of the databases folder, with its own
// messages), then runs the structure upgrade with the wait cursor; true when both succeeded.
// When the backup fails the upgrade is not run and the file is not touched: after the backup's
// own report, the program's message box says that the file was not upgraded.
bool ActualizareBD();

// Stamps the program revision into Vu_Info of CaleBazeDate + fileName, and the pending new
// company name (DenumireSocietateNoua) when there is one; repairs vu_COTE accounts written as
// account titles. One transaction; errors go to the caller.
void ActualizareVersiuneBD(const QString& fileName);

}  // namespace shell
