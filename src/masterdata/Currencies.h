#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

// The currencies (vu_VAL) and their rates of a day (vu_VAL2), apart from their window. Every
// value is bound; codes compare without regard to letter case. Errors go to the caller.
namespace masterdata {

extern const QString kAllRates;  // "Toate"

// The currencies, by code.
QString currenciesQuery();

// The entries of the list of shown rates, kAllRates last.
QStringList rateCountChoices();

// The rates of a currency, newest first, as an entry of rateCountChoices says: a number n gives
// COD, DATA and CURS of its n newest rates and of every other rate of the n-th one's day (an
// older file may hold two rates of a day); kAllRates gives every column of every rate. Rates of
// one day stand in the order they were stored.
platform::db::Recordset latestRates(platform::db::Connection& connection, const QString& code,
                                    const QString& choice);

// Every column of the currency's rate of that day, no row when it has none; of two rates of a
// day in an older file, the first stored.
platform::db::Recordset rateOfDay(platform::db::Connection& connection, const QString& code,
                                  const QDate& day);

// The refusal of a rate for the selected currency's code: none is selected.
QString selectedCurrencyRefusal(const QString& code);

// Adds the currency's rate of a day, after looking in the same write transaction for a rate of
// that day: when there is one, nothing is stored and the refusal is returned ("" once added).
QString AdaugaCurs(platform::db::Connection& connection, const QString& code, const QDate& day,
                   double rate);

// The refusal of a new currency's code (trimmed): an empty code.
QString currencyCodeRefusal(const QString& code);

// Adds a currency (code and title trimmed by the caller) in one write transaction with the test
// that its code is free: the refusal when it is taken ("" once added).
QString AdaugaValuta(platform::db::Connection& connection, const QString& code,
                     const QString& title);

// The question asked before a currency is deleted.
QString deleteQuestion(const QString& code);

}  // namespace masterdata
