#pragma once

#include <QString>

#include "platform/RowsetXml.h"

// The company list file Societat.xml of a databases folder: columns COD, DENUMIRE, NUMEBD.
namespace data {

// The list file's path in the folder, found without regard to letter case.
QString CaleListaSocietati(const QString& folder);

// The folder's list sorted on COD; errors go to the caller.
platform::rowsetxml::Rowset CitesteListaSocietati(const QString& folder);

// Replaces the folder's list through a temporary file, so that a failed write leaves the
// old file whole; errors go to the caller.
void ScrieListaSocietati(const QString& folder, const platform::rowsetxml::Rowset& list);

}  // namespace data
