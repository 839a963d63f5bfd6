#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

// The accounts' turnovers for the VAT return's detail rows.
namespace vat::declarations {

// A side's turnover counts a black reversal (EXPL "STORNO", debit and credit exchanged, neither
// negative) on the side it reverses: a sale's VAT credited and reversed black nets to 0 on the
// credit side. The credit of collected VAT and the debit of deductible VAT are the VAT booked
// outside the VAT closing note (its lines known by the note's document or their explanation)
// less what the other side books outside it, whatever the explanation: a credit note typed with
// debit and credit exchanged takes its VAT off. The balance is that of every line.
struct Rulaj {
    double debit = 0;
    double credit = 0;
    double sold = 0;
};

struct RulajCont {
    QString cont;
    std::optional<double> cota;  // the lines' COTATVA, for an account read by its lines' rates
    Rulaj rulaj;
};

// What the turnovers of a period net and split.
struct CitireRulaje {
    QString contTvaVanzare;    // collected VAT (data::contInchidereTva); none when empty
    QString contTvaCumparare;  // deductible VAT
    // The accounts under these (themselves included) are read from their lines, by COTATVA.
    std::vector<QString> peCote;
    // Only the accounts that may be under these (themselves included) are read, a superset of
    // those under them; every account when unset.
    std::optional<std::vector<QString>> conturi;
};

// Every account with lines dated from `de` to `la`, both included, a line with a time of day in
// its day, by account (and by COTATVA under `citire.peCote`). The bounds are whole months (`de`
// a first, `la` a last day): the sums are read from the journal's monthly totals Vu_RULAJE, the
// reversals, the VAT closing note and the accounts split by rate from the lines (the first two
// through the index LiniiNetareTva).
std::vector<RulajCont> rulajePerioada(platform::db::Connection& db, const QDate& de,
                                      const QDate& la, const CitireRulaje& citire);

}  // namespace vat::declarations
