#pragma once

#include <QString>
#include <map>

namespace platform::db {
class Connection;
}

// The references that the settlement groups join though they are written differently ("A1" and
// "a1", "F1" and " F1"): a list of a partner's open documents names them, so that the user knows
// that one listed document holds them all.
namespace data {

// For each spelling of a reference that the partner's open lines on the account write in more
// than one way (one group: referintaGrup), the note its listed document shows:
// "reuneste " and every spelling of the group in quotes, joined by ", ", in text order. Spellings
// of a group written one way only are absent. Database errors raise.
std::map<QString, QString> noteScrieri(platform::db::Connection& db, qlonglong tert,
                                       const QString& cont);

}  // namespace data
