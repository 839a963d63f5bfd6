#pragma once

#include <QString>
#include <QStringList>

#include "data/SessionRegistry.h"

namespace shell {

// A session as the open-connections list shows it: the computer, 5 blanks, the user,
// 8 blanks, "DA " (a registered session is connected), 15 blanks and "-" (no session is
// marked suspect).
QString LinieConexiune(const data::Session& session);

// The lines of the live sessions of the company file that a connection text names, in the
// order they began; errors go to the caller.
QStringList ConexiuniDeschise(const QString& connectionString);

}  // namespace shell
