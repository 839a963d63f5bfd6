#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "data/KeyAccounts.h"
#include "documents/PostingParams.h"
#include "journal/PostingError.h"

namespace platform::db {
class Connection;
}

// The posting of the user's bank document (work rows of vu_Banca, header of the window) as one
// note of Vu_LINII: a planner that reads everything the lines need, and an executor that writes
// them, in one write transaction.
namespace bank {

// The header as the window holds it.
struct AntetPostare {
    QString jurnal;
    QString doc;
    bool lei = true;
    QString codValuta;  // currency document only
    double curs = 0;    // the rate box; 0 counts as 1
    QDate data;
};

// The company parameters the lines read, taken once by the caller: beside those the cash posting
// reads, the conversion-difference accounts and the tolerance.
struct ParametriBanca : documents::ParametriDiferente {
    QString contCheltuieliDifConversie;  // expense of conversion differences (residuals)
    QString contVenituriDifConversie;    // revenue of conversion differences
    double abatereAdmisa = 0;            // tolerance in lei

    // The values loaded at login (data/ParametriSocietate.h).
    static ParametriBanca curente();
};

// One journal line to write, every column AddNota takes from the posting.
struct LiniePlan {
    QString cont;
    double debit = 0;   // lei, rounded as stored
    double credit = 0;  // lei, rounded as stored
    double devDebit = 0;
    double devCredit = 0;
    QString cod;
    double curs = 0;
    std::optional<long> tert;
    QString codBug;
    QString codTrezo;
    QString marca;
    QString docExplicatie;
    QString expl;
};

// The lines of one work row, in writing order: partner, bank, exchange difference, residual.
struct RandPlan {
    std::vector<LiniePlan> linii;
};

// A reference the document settles in full: partner, reference, row account.
struct Marcaj {
    QString marca;
    long tert = 0;
    QString cont;
};

struct PlanPostare {
    std::vector<RandPlan> randuri;
    // The references that the document's rows, taken in order, leave settled within the
    // tolerance in the document's money, the earlier rows' settlements counted.
    std::vector<Marcaj> achitate;
};

// Plans the user's document on `db` (inside the caller's write transaction, before anything is
// written): reads the work rows (in the order they were stored), the journal's account, each
// row's reference lines, open amount (pGetFacturi) and rates. A currency reference is settled at
// its book value: the partner line takes, in the reference's currency, the lei it still carries
// for the currency settled (in proportion for a part), the bank's difference being the exchange
// difference. A journal gone or without account, a row without account, a missing exchange- or
// conversion-difference account that a line needs, a reference with lines but nothing open on
// the row's account, and a currency reference paid in another money on a day without its rate
// raise platform::Error kErrProgramMessage naming what is missing. No rows give an empty plan.
PlanPostare planPostare(platform::db::Connection& db, const QString& utilizator,
                        const AntetPostare& antet, const ParametriBanca& parametri);

struct OptiuniPostare {
    // Called before the lines of each row (from 1), inside the transaction; tests fail there.
    std::function<void(int rand)> inainteDeRand;
};

// Posts the document: one write transaction (BEGIN IMMEDIATE) on `db`, the plan made in it, the
// lines written through cBLLNoteContabile::AddNota under one new note; then the references the
// plan settles are marked and the groups the note's lines touch judged again
// (data::RejudecaGrupuriNota); the user's work rows and header deleted, the
// note's balance checked (journal::VerificaEchilibrulNotei), then commit. Returns the note
// number, 0 when the user has no work row (nothing is written). Shows nothing; any failure rolls
// everything back and raises journal::EroarePostare with the step.
// Beside the balance, the note's accounts, its month and its fiscal year are checked
// (journal::VerificaConturileNotei, journal::VerificaLunaNotei,
// journal::VerificaExercitiulNotei).
long SalvareDateInInregistrari(platform::db::Connection& db, const QString& utilizator,
                               const AntetPostare& antet, const ParametriBanca& parametri,
                               const OptiuniPostare& optiuni = {});

}  // namespace bank
