#pragma once

#include <QDate>
#include <QString>
#include <array>

#include "shell/ParamSocFields.h"

// The checks of the company parameters form, apart from its window. Each gives the message
// that refuses a value, or the empty text when the value passes.
namespace shell {

using ExerciseDates = std::array<QDate, kDateCount>;

// The rule of a date picker the user leaves (ExerciseDate). Leaving the end of year N first
// puts year N+1 after it: a year of twelve months from the next day (31.12.2023 gives
// 01.01.2024 to 31.12.2024, 28.02.2023 gives 01.03.2023 to 29.02.2024).
QString pickerRefusal(ExerciseDates& dates, int picker);

// The rules the dates must pass to be saved, checked in order; the first one that fails.
QString saveDatesRefusal(const ExerciseDates& dates);

// The check of a tab "Societate" box (by its Vu_Info column) when the user leaves it:
// "CAPSOC", "FP" and "RAMURA" must hold a number, "PLATITVA" exactly "D" or "N".
QString infoFieldRefusal(const QString& column, const QString& text);

// The check of an account combo's code when the user leaves it: an account of one character
// (a class) is refused. No code passes.
QString accountCodeRefusal(const QString& code);

// The penalty percent: an empty box or a number.
bool isPenaltyText(const QString& text);

// A number's text rewritten with thousands separators and two decimals; other texts unchanged.
QString standardNumberText(const QString& text);

}  // namespace shell
