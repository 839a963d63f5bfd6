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
// The name to write into the next company file made from the template, or "00" for none.
extern QString DenumireSocietateNoua;

}  // namespace data
