#pragma once

#include <QDate>
#include <QString>

namespace platform::db {
class Connection;
}

// How a bank or cash row settles a partner's reference held in a currency: at the reference's
// book value (data/CurrencyItems.h), the exchange difference being what the row's treasury line
// leaves against it.
namespace documents {

// CURS of vu_VAL2 for the currency on exactly that day, read on the caller's connection (inside
// its transaction); 0 when there is none.
double cursZi(platform::db::Connection& db, const QString& cod, const QDate& zi);

// The refusal of a currency without a rate on the day: "Va rog introduceti cursul pentru valuta: "
// currency " in data: " day.
QString cerereCurs(const QString& cod, const QDate& zi);

// A currency reference as the document found it open: its money, and what it owes in its own
// money and in lei (its book value).
struct ReferintaValuta {
    QString cod;
    double valuta = 0;
    double lei = 0;
};

// What the document's rows have settled so far of one reference: in the document's money (kept
// by the caller), in lei and in the reference's money.
struct Decontare {
    double suma = 0;
    double lei = 0;
    double valuta = 0;
};

// A partner line's amounts in the reference's money, signed as the amount paid.
struct PlataValuta {
    double lei = 0;
    double valuta = 0;
    double curs = 0;  // lei over currency, to four decimals; 0 without currency
};

// The partner line of a row that pays `achitat` (a supplier's payment or a client's receipt less
// the other amount) of `ref`, `deschis` being open of it in the document's money `codDoc` (after
// the document's earlier rows, `decontat`), at the rate `curs` on day `zi`: what is open goes at
// the lei it still carries and in its own money; a part, its currency at the day's rate and its
// lei in proportion (all of them when it settles all the currency at the ban); an excess goes at
// the document's rate. Another money than the reference's converts at the day's rate of the
// reference's money; a day without that rate raises platform::Error kErrProgramMessage
// (cerereCurs). A reference read in lei (cod "LEI") is settled in lei alone, the document's money
// at `curs`, a part that pays all its lei paying them exactly. The row's lei and currency are
// added to `decontat`.
PlataValuta plataValuta(platform::db::Connection& db, const ReferintaValuta& ref, double achitat,
                        double deschis, const QString& codDoc, double curs, const QDate& zi,
                        Decontare& decontat);

}  // namespace documents
