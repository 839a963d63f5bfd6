#pragma once

#include <QDate>

// The turnover and balance columns of the chart of accounts, computed from the journal lines.
namespace masterdata {

// Sets DEBITN and CREDITN of every account of vu_PC to the sums of DEBIT and CREDIT of the
// journal lines dated up to and including `day` that are booked on the account or on any account
// of the chart below it (whose code begins with its code), and SOLDN to DEBITN - CREDITN, each
// rounded to two decimals; an account with no such line gets 0 in all three. Lines on a code the
// chart lacks count nowhere. The lines are grouped by account once, into this program
// instance's own TEMP table tmp_SoldConturi (made when missing; it hides a table of that name in
// the file), and every account takes its sums in one statement over the grouped accounts, all
// in one write transaction on the company file named by StrConexiune. Errors go to the caller
// and leave the chart as it was.
void refreshTurnovers(const QDate& day);

}  // namespace masterdata
