#pragma once

#include <QString>

#include "platform/RowsetXml.h"

// The company list Societat.xml made again from the company files of its databases folder, when
// the file is no list any more (cut short, emptied, not XML).
namespace app {

// The companies of the folder's files Tavelo<code>.mdb (the template Tavelo.mdb left out), in
// the columns of the seed: COD the code in upper case, DENUMIRE the name the file's own company
// row (Vu_Info) holds, Null when the file cannot be read or holds none, NUMEBD the file's name.
// Reads the files only.
platform::rowsetxml::Rowset listaDinFisiere(const QString& folder);

// The message for a list file that cannot be read: its name and folder, the question whether to
// make it again from the company files, and what to do otherwise.
QString intrebareListaDeteriorata(const QString& listPath);

// Puts the folder's list aside as Societat_deteriorat.xml (or the first free name with "_2",
// "_3", ...), never replacing a file, and writes in its place listaDinFisiere, or the seed when
// the folder holds no company file; returns the path the damaged list took. When the new list
// cannot be written the damaged one gets its name back. Errors go to the caller.
QString RefaListaSocietati(const QString& folder);

// What the user is told once the list is made again: how many companies it holds and where the
// damaged list was kept.
QString anuntListaRefacuta(int companii, const QString& keptPath);

}  // namespace app
