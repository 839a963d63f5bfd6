#pragma once

#include <QString>

// The program-wide login state, set by the login before any database routine runs.
namespace data {

// Connection text of the company file:
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<folder><file>;Mode=...".
extern QString StrConexiune;
// Databases folder, ending in "/".
extern QString CaleBazeDate;
// Company file name, e.g. "Tavelo01.mdb".
extern QString NumeBazaDate;
// Name of the chosen company (the company list's DENUMIRE), shown in the main window's caption.
extern QString NumeSocietate;
// The company name through Nz with "" as default, as text; used in backup file names.
extern QString DenumireSocietate;
// The user name exactly as typed: the key of per-user rows.
extern QString NumeUtilizator;
// The typed user name trimmed and in upper case.
extern QString NumeUtilizatorAfisat;
// The key of the user's rows in the VAT journals and the declarations: NumeUtilizator trimmed,
// so that "ana " writes and reads the rows of "ana".
QString cheieUtilizator();
// The user's TIP from UTILIZATORI.
extern int TipUtilizatorCurent;
// Decimals of report amounts.
extern int NrZecimale;
// The name to write into the next company file made from the template, or "00" for none.
extern QString DenumireSocietateNoua;
// The note chosen for reversal: set by the entries browser, read by the reversal window.
extern long NdiDeStornat;

}  // namespace data
