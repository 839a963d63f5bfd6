/*
 * Reads currencies and their daily rates, and adds new ones on a connection the caller owns. The
 * refusal functions check a code without touching the database, so a window can call them before
 * the matching add. Both adds look for an existing row and insert within one transaction,
 * returning a refusal text or an empty one once committed.
 */
#include "masterdata/Currencies.h"

#include "platform/Format.h"
#include "platform/db/Transaction.h"

namespace masterdata {

using platform::db::Connection;
using platform::db::Recordset;

// Serves both as an entry of the list and as the value latestRates compares with, so the two stay
// in step.
const QString kAllRates = QStringLiteral("Toate");

QString currenciesQuery() { return QStringLiteral("SELECT * FROM vu_VAL ORDER BY COD"); }

QStringList rateCountChoices() {
    return {QStringLiteral("5"),  QStringLiteral("10"), QStringLiteral("30"),
            QStringLiteral("60"), QStringLiteral("90"), kAllRates};
}

// Worked case for choice "2": rates on days 5, 4, 4 and 3 rank 1, 2, 2 and 4, so three rows come
// back, both rates of day 4 included.
Recordset latestRates(Connection& connection, const QString& code, const QString& choice) {
    // Must be caught before toInt below, which gives 0 for a text that is no number; ranks start
    // at 1, so a limit of 0 would return no rows.
    if (choice == kAllRates)
        return connection.query(
            QStringLiteral("SELECT * FROM vu_VAL2 WHERE COD = ? ORDER BY DATA DESC, rowid"),
            {code});
    // The rank of a rate is 1 + the number of its currency's rates on later days, so every rate
    // of the n-th rate's day ranks n or better.
    return connection.query(
        QStringLiteral("SELECT COD, DATA, CURS FROM "
                       "(SELECT COD, DATA, CURS, rowid AS stored, "
                       "RANK() OVER (ORDER BY DATA DESC) AS place FROM vu_VAL2 WHERE COD = ?) "
                       "WHERE place <= ? ORDER BY DATA DESC, stored"),
        {code, choice.toInt()});
}

Recordset rateOfDay(Connection& connection, const QString& code, const QDate& day) {
    return connection.query(
        QStringLiteral("SELECT * FROM vu_VAL2 WHERE COD = ? AND DATA = ? ORDER BY rowid LIMIT 1"),
        {code, day});
}

QString selectedCurrencyRefusal(const QString& code) {
    return code.isEmpty() ? QStringLiteral("Va rugam selectati un cod de valuta !") : QString();
}

QString AdaugaCurs(Connection& connection, const QString& code, const QDate& day, double rate) {
    platform::db::Transaction transaction(connection);
    // Selecting the constant 1 makes Null mean that no row was found; selecting CURS could confuse
    // a stored Null rate with a free day.
    if (!connection
             .scalar(QStringLiteral("SELECT 1 FROM vu_VAL2 WHERE COD = ? AND DATA = ?"),
                     {code, day})
             .isNull())
        return QStringLiteral("Exista deja un curs pentru ") + code + QStringLiteral(" la data ") +
               platform::formatDate(day);
    connection.execute(QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES (?, ?, ?)"),
                       {code, day, rate});
    transaction.commit();
    return QString();
}

QString currencyCodeRefusal(const QString& code) {
    // Does not trim, so a text of blanks passes unless the caller has trimmed it.
    return code.isEmpty() ? QStringLiteral("Va rugam completati codul valutei  !") : QString();
}

QString AdaugaValuta(Connection& connection, const QString& code, const QString& title) {
    platform::db::Transaction transaction(connection);
    // Same test as in AdaugaCurs: a Null result means the code is free.
    if (!connection.scalar(QStringLiteral("SELECT 1 FROM vu_VAL WHERE COD = ?"), {code}).isNull())
        return QStringLiteral("Acest cod de valuta exista deja ! Adaugarea nu se poate efectua !");
    connection.execute(QStringLiteral("INSERT INTO vu_VAL (COD, TITLU) VALUES (?, ?)"),
                       {code, title});
    transaction.commit();
    return QString();
}

QString deleteQuestion(const QString& code) {
    return QStringLiteral("Sunteti sigur ca doriti sa stergeti valuta cu codul : ") + code +
           QStringLiteral(" ?");
}

}  // namespace masterdata
