#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class Connection;
}

// The notes of a branch's file in the import work table tmp_Linii, checked as a posting checks
// its note before the import writes them.
namespace shell::importnotes {

// The refusals of the file's notes, empty when they pass, each naming the file's note numbers:
// the notes whose DEBIT and CREDIT totals differ (data::diferentaNula), and the lines whose
// partner is none of the file's partners, which the partner merge left in tmp_Ter or associated
// for the branch `codSucursala` (its code would name another partner, or none, in the head
// office). Run after the partner merge and before the note numbers move. Errors go to the caller.
QStringList refusals(platform::db::Connection& db, const QString& codSucursala);

}  // namespace shell::importnotes
