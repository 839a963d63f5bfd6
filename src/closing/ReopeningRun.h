#pragma once

#include "closing/ReopeningChecks.h"
#include "closing/YearReopening.h"

// The year reopening as its window's "Ok" runs it.
namespace closing {

// What runs under the reopening's write lock before its first write: the checks read again (a
// refusal stops the reopening), then the copy of the company file (one that cannot be made
// stops it); gives the copy's message.
BeforeWrites verificaSiSalveaza(const ReopeningRequest& request, const ResultClasses& classes);

// The checks in their order, each showing its refusal: the closing date in the financial year;
// when the settled lines are carried, their balance (with no settled line, the question whether
// to go on); the balances. Then the write, SalvareInDiverse with verificaSiSalveaza. An
// unexpected error of the checks is shown under "Validare". True once the year is reopened.
bool redeschideExercitiul(const ReopeningRequest& request, const ResultClasses& classes);

}  // namespace closing
