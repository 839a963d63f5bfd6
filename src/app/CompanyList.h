#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/RowsetXml.h"

// The company list Societat.xml of a databases folder: columns COD, DENUMIRE, NUMEBD.
namespace app {

// The list written when a folder holds none: one company "01", "SOCIETATE", "Tavelo01.mdb".
QByteArray seedListaSocietati();

// Makes Societat.xml when the folder has none: converted from the older Societat.DBF when
// that exists, else the seed. Errors go to the caller; a dBase list that is damaged, cut short
// or lacks one of COD, DENUMIRE, NUMEBD raises error 321 naming the file, and nothing is
// written.
void CreeazaListaSocietati(const QString& folder);

// Loads the list of the databases folder CaleBazeDate, making it first when missing, and
// hands it to `bind`; then makes the folder the current directory and, when it holds no
// Tavelo01.mdb, makes it from the folder's template. A list file that is no list is named in
// the system message box with what to do, and made again from the company files when the user
// agrees (RefaListaSocietati, then the list's companies and where the damaged file went told);
// when the user does not, the loading ends there. An error is reported in the system message
// box and ends the loading; the steps before it keep their effect.
void IncarcaListaSocietati(const std::function<void(platform::rowsetxml::Rowset)>& bind);

}  // namespace app
