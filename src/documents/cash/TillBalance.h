#pragma once

#include <QString>

#include "documents/cash/Posting.h"

namespace platform::db {
class Connection;
}

// The till may not go below 0: the question asked before a document that would take it there
// is posted.
namespace cash {

// The question, or the empty text, for the user's cash document with header `antet`: asked when
// the document lowers the till (its payments above its receipts) and the balance of the
// journal's account, with the document, falls below 0 at the end of its day or of any later day
// (data::soldMinimDeLa): in lei, or for a currency document in its currency alone. It names the
// account, the lowest balance and its day. A journal gone or without account asks nothing: the
// posting refuses it. Reads `db`; errors go to the caller.
QString intrebareSoldCasa(platform::db::Connection& db, const QString& utilizator,
                          const AntetPostare& antet);

}  // namespace cash
