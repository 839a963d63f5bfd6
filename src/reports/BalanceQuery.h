#pragma once

#include <QDate>
#include <QString>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace reports {

// What one trial balance is asked for. Every value is bound when the statement runs.
struct BalanceQuery {
    bool partners = false;         // one row per partner instead of per account
    bool openingBalances = false;  // first pair: the opening note, else the turnovers before
                                   // start with the opening note of the first day
    QString currency;              // amounts of this currency (its lines alone); empty: lei
    bool inCurrency = false;       // true for a balance in `currency`, even an empty one
    QString costCentre;            // only the lines of this cost centre; empty: all
    QString root;                  // partners: only lines whose account begins with it
    QString lowerAccount;          // accounts: the range of codes kept, compared as texts
    QString upperAccount;
    int groupingLength = 3;  // accounts: lines grouped on this many first characters
    QDate start;
    QDate end;
};

// The rows of the balance, computed by the database in one statement and disconnected.
// Accounts: Cont, SinD, SinC, RcD, RcC, TD, TC, SD, SC, Titlu, ordered by Cont; partners: Cod,
// the same eight amounts, Nume, CodTert, ordered by Nume, then the lines without partner under
// the root on a row of their own (Cod Null, Nume "Fara tert"), those of a partner code without a
// partner record (0 among them) with them, so that the rows add up to the accounts under the
// root. SinD .. RcC are 0 when the key has no such line; TD, TC, SD, SC are Null when it has no
// line up to the end date. A row is kept when one of its eight amounts is not zero. The opening
// note is data::openingNoteSql's: the reopening lines dated up to the first day; a later one is
// movement of its day. A Null amount counts 0; a line dated with a time of day belongs to its
// day. Account balances read whole months from the journal totals Vu_RULAJE and the months the
// period cuts from the day totals Vu_RULAJE_ZI, as the reopening rows of a first day that opens
// a whole month; partner balances whole months from the partner totals Vu_RULAJE_TERT and the
// rest from the lines, the lines without partner from the lines. Raises the database error; the
// caller reports it.
platform::db::Recordset balanceRows(platform::db::Connection& connection, const BalanceQuery& q);

}  // namespace reports
