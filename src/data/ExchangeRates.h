#pragma once

#include <QDate>
#include <QString>

#include "data/DatabaseAccess.h"
#include "platform/Variant.h"

// Exchange rates of a day, rates at which partner documents were booked, and the exchange
// difference that settling them at a new rate produces. Errors go to the caller.
namespace data {

// CURS of vu_VAL2 for the currency on exactly that day; 0 when there is none.
double GetCursValutar(const QString& currency, const QDate& date);

// The rate of the note that first booked the partner's document in the currency (the lowest
// NDI among its lines), read on the caller's connection; 0 when the partner or the reference
// is Null or nothing was booked. References are compared by their key (data::cheieReferinta).
double GetCursDocument(Connection& connection, const QString& currency,
                       const platform::Variant& partner, const platform::Variant& reference);

// The exchange difference in lei of paying (PLATA) and collecting (INCASARE) the documents
// (MARCA, TERT) of the rows at the new rate: the paid differences minus the received ones.
// Rows without a reference add nothing; a document with no booked rate is valued at the new
// rate, so it adds nothing either. The rows are closed and the variable emptied; no rows give 0.
double CalculDiferenteCurs(Connection& connection, RecordsetPtr& rows, const QString& currency,
                           double newRate);

}  // namespace data
