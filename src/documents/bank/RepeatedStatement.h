#pragma once

#include <QString>
#include <optional>

#include "documents/bank/Posting.h"

namespace platform::db {
class Connection;
}

// A bank statement posted twice: the statement is the bank account of its journal, its number
// and its day.
namespace bank {

struct ExtrasPostat {
    long nota = 0;
    QString cont;  // the bank account
};

// The note that already posted the statement of `antet`: the first note (lowest NDI) with a
// line on the account of the header's journal, under the header's document number (blanks
// around it and letter case aside), on the header's entry date. None when there is no such note,
// or when the journal has no account (the posting refuses it).
std::optional<ExtrasPostat> extrasPostat(platform::db::Connection& db, const AntetPostare& antet);

// The question put before posting a statement that extrasPostat finds, naming the document, its
// day, the account and the note; empty when none is found.
QString intrebareExtrasRepetat(platform::db::Connection& db, const AntetPostare& antet);

}  // namespace bank
