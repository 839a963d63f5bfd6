#pragma once

#include <QDate>
#include <QString>

#include "data/DatabaseAccess.h"

// The company parameters kept in program-wide variables after the login, and their loading.
// Before the first load they hold empty texts, zeros, false, 30.12.1899 and no recordset, but
// TipUtilizatorParam, which holds kRestrictedUserType.
namespace data {

// Key accounts (codes of the chart of accounts).
extern QString ContBanca;
extern QString ContCasa;
extern QString ContClienti;
extern QString ContCreditori;
extern QString ContDebitori;
extern QString ContCDifConv;  // expense account of exchange-rate differences
extern QString ContVDifConv;  // revenue account of exchange-rate differences
extern QString ContFurnizori;
extern QString ContAvansTrezorerie;
extern QString ContTVACumparare;
extern QString ContTVAVanzare;
extern QString ContFurnizoriImobilizari;
extern QString ContTVANeexigibila;
extern QString ContCheltuieliDifConversie;
extern QString ContVenituriDifConversie;

// Class digits of the expense and revenue accounts, 0 to 255 (0 when not set).
extern int ClasaCheltuieli;
extern int ClasaVenituri;

// First and last day of the current financial year.
extern QDate DataInceputExercitiu;
extern QDate DataSfarsitExercitiu;

// The company is a head office that imports its branches' data.
extern bool EsteSocietateCentru;
// Tolerance in lei within which a currency document counts as fully settled.
extern double AbatereAdmisa;
// True when the cost-centre code goes on every line of a posting, false when only on
// expense and revenue lines.
extern bool FaraCodSucursalaInNote;
// Default late-payment penalty, percent per day.
extern double ProcentPenalizare;
// Chart-of-accounts plan: 0 General, 1 Bugetar, 2 Obstesc.
extern int TipPlanConturi;
// Detached copy of all rows of VU_INCHIDERI (AN, ID_LUNA): the closed months as of the last
// load, for the windows that list them (EsteLunaInchisa reads the table itself).
extern RecordsetPtr RsInchideri;
// The logged-in user's TIP, read again at each load (the month-lock window reads it: only type
// 0 may change month locks).
extern int TipUtilizatorParam;

// The user type given to a user whose TIP is Null or not a number: the restricted menu set.
inline constexpr int kRestrictedUserType = 2;

// Loads the company parameters, the closed months and the user's type from the company file.
// An error stops the load at its step and is reported; the variables of the later steps keep
// their values, but TipUtilizatorParam, which is kRestrictedUserType after any failed load.
void InitParaSoc();

// The end date a report window opens on: the fiscal year's end, or today when the year ends
// later.
QDate initialEndDate(const QDate& yearEnd, const QDate& today);

}  // namespace data
