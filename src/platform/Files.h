#pragma once

#include <QByteArray>
#include <QString>

namespace platform::files {

// The program folder, ending in "/": $DURESKA_PROGRAM_DIR when set, else the folder of
// the executable.
QString programFolder();

// The path of the file or folder `name` inside `folder`, matched without regard to letter
// case; when nothing matches, folder + name as given.
QString findNoCase(const QString& folder, const QString& name);
bool existsNoCase(const QString& folder, const QString& name);

// The whole content of a file; error 53 when it does not exist, 75 when it cannot be read.
QByteArray readWholeFile(const QString& path);

}  // namespace platform::files
