#pragma once

#include <QDate>

namespace shell {

// True when vu_VAL holds the currency "ROL", the mark of a converted company file. An error
// is reported here and gives false.
bool ROL();

// Converts the company file once from old lei to new lei, after the user's confirmation and a
// successful quick backup: the lei amounts and rates of the lines dated before 1 July 2005 and
// the stored exchange rates dated before that day are rounded to whole old lei and divided by
// 10000, and the currency "ROL" is added, all in one transaction. Lines and rates dated from
// 1 July 2005 on, or without a date, are in new lei and are left alone. Asks and reports by itself;
// `today` decides whether the early-conversion warning is asked.
void Denominare(const QDate& today = QDate::currentDate());

}  // namespace shell
