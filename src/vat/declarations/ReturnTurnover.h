#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/db/Connection.h"

// The accounts' turnovers for the VAT return's detail rows.
namespace vat::declarations {

// A side's turnover counts a black reversal (EXPL "STORNO", debit and credit exchanged, neither
// negative) on the side it reverses: a sale's VAT credited and reversed black nets to 0 on the
// credit side. The balance is that of every line.
struct Rulaj {
    double debit = 0;
    double credit = 0;
    double sold() const { return debit - credit; }
};

struct RulajCont {
    QString cont;
    Rulaj rulaj;
};

// Every account with lines dated from `de` to `la`, both included, a line with a time of day in
// its day, by account. The bounds are whole months (`de` a first, `la` a last day): the sums are
// read from the journal's monthly totals Vu_RULAJE, the black reversals from the lines.
std::vector<RulajCont> rulajePerioada(platform::db::Connection& db, const QDate& de,
                                      const QDate& la);

}  // namespace vat::declarations
