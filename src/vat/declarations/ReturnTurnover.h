#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "vat/declarations/ReturnNoteShape.h"

// The accounts' turnovers for the VAT return's detail rows.
namespace vat::declarations {

// An account's side turnovers and its balance. A side's turnover counts a black reversal (EXPL
// "STORNO", debit and credit exchanged, neither negative) on the side it reverses; the opening
// note's lines of the period's first day (data::openingNoteSql) are a balance before the period,
// in the balance alone.
//
// On the collected and the deductible VAT accounts (data::contInchidereTva) every line is placed
// by what its note does (felLinieTva), with the sign of its side: the sales' and purchases' VAT
// net on the account's own side (credit for collected, debit for deductible VAT), the other side
// 0, and what belongs to other rows apart; so that the two accounts' movement over the period
// outside the VAT closing is exactly what the return declares. The VAT closing is the program's
// (its lines known by the note's document or their explanation), the VAT lines that go into VAT
// payable or receivable (data::contTvaDePlata, data::contTvaDeRecuperat) in a note that moves
// them, whatever its document and explanation (liniiInchidere: its other VAT lines are the
// month's), and a note of collected and deductible VAT alone outside the reverse charge, which
// settles one against the other as the closing does when nothing is payable: it counts nowhere.
// The balance is that of every line.
struct Rulaj {
    double debit = 0;
    double credit = 0;
    double sold = 0;
};

struct RulajCont {
    QString cont;
    std::optional<double> cota;  // the lines' COTATVA, for an account read by its lines' rates
    // Of such an account's VAT line without a rate, the rate its VAT gives on its base: the
    // note's lines of the VAT line's TVA_LINREF on accounts outside classes 4 and 5, else the
    // note's base lines tied to no VAT line against its VAT lines tied to no base.
    std::optional<double> cotaNota;
    Rulaj rulaj;
    // Of a collected or deductible VAT account, the VAT its notes place elsewhere, by felLinieTva
    // (Obisnuita's is in rulaj), on the account's side.
    std::array<double, 6> tva{};
    // Of the VAT paid at customs: the base its note's lines tied to it give, and the VAT of the
    // lines without such a base, whose base the rate gives.
    double bazaImport = 0;
    double tvaImportFaraBaza = 0;
    // The documents of its lines that no rule places: their date and number.
    std::vector<std::pair<QDate, QString>> neincadrate;
    // The closings of its lines whose VAT lines that go into VAT payable or receivable cannot be
    // told from the month's: taken whole as closing.
    std::vector<std::pair<QDate, QString>> inchideriNedeosebite;

    double& tvaPe(FelTva fel) { return tva[static_cast<std::size_t>(fel)]; }
    double tvaPe(FelTva fel) const { return tva[static_cast<std::size_t>(fel)]; }
};

// What the turnovers of a period net and split.
struct CitireRulaje {
    QString contTvaVanzare;    // collected VAT (data::contInchidereTva); none when empty
    QString contTvaCumparare;  // deductible VAT
    // The accounts under these (themselves included) are read from their lines, by COTATVA.
    std::vector<QString> peCote;
    // Only the accounts that may be under these (themselves included) are read, a superset of
    // those under them; every account when unset. The collected and deductible VAT accounts are
    // read whole, whatever this says.
    std::optional<std::vector<QString>> conturi;
    int tipPlanConturi = 0;  // the chart's plan kind, which names VAT payable and receivable
    QString contTvaNeexigibila = QStringLiteral("4428");  // the non-exigible VAT account
};

// Every account with lines dated from `de` to `la`, both included, a line with a time of day in
// its day, by account (and by COTATVA and cotaNota under `citire.peCote`). The bounds are whole
// months (`de` a first, `la` a last day): the sums are read from the journal's monthly totals
// Vu_RULAJE, with the black reversals and the accounts split by rate from their lines; of the
// collected and deductible VAT accounts, the lines of the few notes that may place VAT elsewhere
// (the kept notes Vu_NOTE_TVA tell them) are read one by one, each with what its note holds, and
// every line when those accounts are not the general chart's.
std::vector<RulajCont> rulajePerioada(platform::db::Connection& db, const QDate& de,
                                      const QDate& la, const CitireRulaje& citire);

}  // namespace vat::declarations
