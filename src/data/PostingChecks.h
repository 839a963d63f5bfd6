#pragma once

#include <QDate>
#include <QDateTime>

// Checks a posting runs before it writes, and the fiscal-year dates of the company.
namespace data {

// True when the month of the date is among the closed months of RsInchideri. Leaves the set
// unfiltered. Shows nothing; errors (no closed-months set loaded) go to the caller.
bool EsteLunaInchisa(const QDate& date);

// True when entries are allowed on the date: not the first day of the current or of the next
// financial year, and inside the entry window DATAIC..DATASC of vu_PAR (both ends allowed).
// The caller's date loses its time of day. A refusal or an error is shown here.
bool EsteDataInregistrareValida(QDateTime& entryDate);
bool EsteDataInregistrareValida(const QDate& entryDate);

// True when the closing date lies in the current financial year DATAIN..DATASN (both ends
// allowed). A refusal or an error is shown here.
bool EsteDataValida(const QDate& closingDate);

// The fiscal-year dates of vu_PAR; a date that is not set raises error -2147220500.
QDate GetDataInceputExercitiu();
QDate GetDataInceputExercitiuUrmator();
QDate GetDataSfarsitExercitiu();
// The date of the last expense and revenue closing, or 30.12.1899 when there is none.
QDate GetDataInchidere();

// True when the miscellaneous-voucher work table vu_Div has no row, of any user.
bool NuExistaDiverse();

}  // namespace data
