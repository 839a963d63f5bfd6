#pragma once

#include <QString>
#include <vector>

#include "data/SessionRegistry.h"

namespace shell {

// A session as the open-connections list shows it: the computer, 5 blanks, the user,
// 8 blanks, "DA " (a registered session is connected), 15 blanks and "-" (no session is
// marked suspect).
QString LinieConexiune(const data::Session& session);

// The live sessions of the company file that a connection text names, in the order they began;
// errors go to the caller.
std::vector<data::Session> ConexiuniDeschise(const QString& connectionString);

// Whether a user of type `tipUtilizator` may remove a session from the list: the administrator
// (type 0, who also manages the users).
bool poateEliminaConexiuni(int tipUtilizator);

// The refusal of removing `session` from the list of the company file that a connection text
// names: this instance's own session cannot go, nor one whose program is running now (its lock
// held); empty otherwise. Errors go to the caller.
QString refuzEliminare(const QString& connectionString, const data::Session& session);

// The question asked before removing `session` (Yes and No, "Nu" the default).
QString intrebareEliminare(const data::Session& session);

// Removes the session's row, for a session left behind that its lock does not show as ended;
// errors go to the caller.
void EliminaConexiune(const QString& connectionString, const data::Session& session);

}  // namespace shell
