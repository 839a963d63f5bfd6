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
// credit side. On the collected and the deductible VAT accounts (data::contInchidereTva) the VAT
// closing note counts on neither side: the program's (its lines known by the note's document or
// their explanation) and any note that moves VAT payable or receivable (data::contTvaDePlata,
// data::contTvaDeRecuperat), whatever its document, explanation and other lines. A debit of
// collected VAT (a credit of deductible VAT) outside it is taken off the other side only when
// its note also moves a partner account (class 4 outside 44), a revenue or an expense account:
// a credit note typed with debit and credit exchanged, a sale's or a purchase's reversal. Any
// other note, one of VAT accounts alone, counts each line on its own side, a black reversal's
// on the side it reverses. In a note without a partner, the VAT paid at customs (a debit of
// deductible VAT in a note that credits an account that pays it, vat::conturiPlataVama) is kept
// apart from the debit, and the VAT adjustments from both sides: without a base line, deductible
// VAT against an expense, or collected and deductible VAT compensated in red. An adjustment's
// reversal, black or red, whoever typed it and whatever its text, is one too on the side it
// reverses, so that the two net to 0. The balance is that of every line.
struct Rulaj {
    double debit = 0;
    double credit = 0;
    double sold = 0;
};

// The VAT paid at customs of an account: its VAT, the base the lines of its notes tied to it
// give, and the VAT of the notes without such lines, whose base the rate gives.
struct ImportCont {
    double tva = 0;
    double baza = 0;
    double tvaFaraBaza = 0;
};

struct RulajCont {
    QString cont;
    std::optional<double> cota;  // the lines' COTATVA, for an account read by its lines' rates
    // Of such an account's credit note, the rate its VAT gives on its base: the note's lines
    // of the VAT line's TVA_LINREF on accounts without a rate, as the purchase journal ties them.
    std::optional<double> cotaNota;
    Rulaj rulaj;
    ImportCont import;
    double regularizare = 0;  // the VAT adjustments, on the account's own side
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
    int tipPlanConturi = 0;  // the chart's plan kind, which names VAT payable and receivable
};

// Every account with lines dated from `de` to `la`, both included, a line with a time of day in
// its day, by account (and by COTATVA and cotaNota under `citire.peCote`). The bounds are whole
// months (`de` a first, `la` a last day): the sums are read from the journal's monthly totals
// Vu_RULAJE; from the lines only the reversals, the closing notes, the other debits of collected
// and credits of deductible VAT (through the index LiniiDecontTva, with their notes' lines by
// NDI) and the accounts split by rate.
std::vector<RulajCont> rulajePerioada(platform::db::Connection& db, const QDate& de,
                                      const QDate& la, const CitireRulaje& citire);

}  // namespace vat::declarations
