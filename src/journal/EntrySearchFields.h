#pragma once

#include "controls/Condition.h"
#include "platform/db/Connection.h"

// The fields the entries browser is searched on, in two steps as the window loads.
namespace journal {

// Every column of Vu_LINII, named and captioned by its name in upper case; TERT with the
// partners as its value list; then ANGAJATOR ("Vu_TER.ID_Angajator", the partners as its list)
// and COD TERT ("Vu_TER.CodTert", a text). Errors reading the table reach the caller.
void addJournalFields(controls::Condition& condition, platform::db::Connection& db);

// Leaves out CODCC, CANTIT, CODOPER, ID_FORMULA and NRLINIE, moves COD to the end as DEVIZA
// ("Vu_Linii.COD"), adds TERT NUME ("Nume", a text) and gives the other fields their captions
// and value lists. A field missing from the list is passed over.
void adjustJournalFields(controls::Condition& condition);

}  // namespace journal
