#pragma once

#include <QString>

// The template Tavelo.mdb and the first company file Tavelo01.mdb beside it.
namespace app {

bool ExistaSablon(const QString& folder);
bool ExistaPrimaSocietate(const QString& folder);

// Copies Tavelo.mdb of CaleBazeDate to Tavelo01.mdb there and stamps the copy with the
// program revision. Errors go to the caller.
void CreeazaPrimaSocietate();

}  // namespace app
