#pragma once

#include "closing/ReopeningChecks.h"
#include "closing/YearReopening.h"

// The year reopening as its window's "Ok" runs it.
namespace closing {

// The question asked before the reopening starts, Yes and No, "Nu" the default.
QString confirmareRedeschidere(const QDate& closingDate);

// What runs under the reopening's write lock: before the note, the checks read again (a
// refusal stops the reopening); once the note balances, the copy of the company file (one that
// cannot be made stops it), giving the copy's message. A refused reopening thus leaves no copy.
WorkUnderLock verificaSiSalveaza(const ReopeningRequest& request, const ResultClasses& classes);

// The reopening needs the company file to itself: refused, naming them, while other users have
// it open (before the checks, after the confirmation and under the write's lock). Then the
// checks in their order, each showing its refusal: the closing date in the financial year; when
// the settled lines are carried, their balance (with no settled line, the question whether to
// go on); the balances.
// Then the confirmation, and the write, SalvareInDiverse with verificaSiSalveaza. An unexpected
// error of the checks is shown under "Validare". True once the year is reopened.
bool redeschideExercitiul(const ReopeningRequest& request, const ResultClasses& classes);

}  // namespace closing
