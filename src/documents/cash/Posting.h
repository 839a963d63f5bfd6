#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "documents/PostingParams.h"
#include "journal/PostingError.h"
#include "platform/Variant.h"

namespace platform::db {
class Connection;
}

// The posting of the user's cash document (work rows of vu_Casa, header of the window) as one
// note of Vu_LINII: a planner that reads everything the lines need, and an executor that writes
// them, marks the references they settle and clears the document, in one write transaction.
namespace cash {

// The header as the window holds it.
struct AntetPostare {
    QString jurnal;  // the journal box, untrimmed
    QString doc;     // "Nr. Document", as typed (trimmed when written)
    bool lei = true;
    QString codValuta;  // currency document only
    double curs = 0;    // currency document only
    QDate data;
};

// The company parameters the lines read, taken once by the caller.
using ParametriCasa = documents::ParametriDiferente;

// One journal line to write; a Null column is left to the table's default.
struct LiniePlan {
    QString cont;
    QString cod;  // COD: the document's money, or the currency of a reference it settles
    platform::Variant expl;
    double debit = 0;  // lei, to the ban
    double credit = 0;
    double devDebit = 0;
    double devCredit = 0;
    QString marca;
    platform::Variant codBug;
    platform::Variant codTrezo;
    double curs = 0;
    platform::Variant tert;
    platform::Variant tvaLinRef;
    long idFormula = 0;
    platform::Variant cotaTva;
    platform::Variant docExplicatie;
    bool cuUtilizator = true;  // UTILIZATOR and TIMP written
};

// The lines of the note in writing order: one per work row (grid order), then for each group
// of rows with the same LINREF, EXPL, DocExplicatie, CODTREZO and MARCA its receipts and its
// payments cash line, then the exchange-difference line of a currency document.
struct PlanPostare {
    std::vector<LiniePlan> linii;
};

// Plans the user's document on `db` (inside the caller's write transaction, before anything is
// written). A row is valued in lei at the document rate. A row whose reference (MARCA trimmed)
// is open in a currency on the row's account (bank::pGetFacturi) settles it as the bank does
// (documents::plataValuta, the document's earlier rows on it counted): in the reference's
// currency at its book value, in lei or in any currency; a day without the reference money's
// rate is refused. A row of a currency document whose reference is not open so goes at the rate
// it was first booked at (data::GetCursDocument), the document rate when none was. Every lei
// amount is kept to the ban: a row's is its amount times its rate, rounded; a cash line's the
// sum of its rows' amounts times the document rate, each rounded. The difference d the cash
// lines leave against the row lines is booked as a loss on ContCDifConv (d > 0) or a gain on
// ContVDifConv. A journal gone or without account, a row without account, a day without a rate
// and a missing difference account that d needs raise platform::Error kErrProgramMessage naming
// what is missing. No rows give an empty plan.
PlanPostare planPostare(platform::db::Connection& db, const QString& utilizator,
                        const AntetPostare& antet, const ParametriCasa& parametri);

struct OptiuniPostare {
    // Called inside the transaction, after the lines are written and before the marking;
    // tests fail or stop there.
    std::function<void()> inainteDeMarcare;
};

// Posts the document: the fiscal-year end read first, then one write transaction (BEGIN
// IMMEDIATE) on `db`: the note number (data::GetUrmatorulNumar), the plan's lines inserted as
// lines 1, 2, ... with UTILIZATOR `utilizator`, the note's balance checked
// (journal::VerificaEchilibrulNotei); when the document date is not after the fiscal-year end,
// the groups the note's lines touch are judged again (data::RejudecaGrupuriNota);
// the user's work rows
// and header row deleted; commit. Returns the note number, 0 when the user has no work row
// (nothing is written). Shows nothing; any failure rolls everything back and raises
// journal::EroarePostare with the step.
// Beside the balance, the note's accounts, its month and its fiscal year are checked
// (journal::VerificaConturileNotei, journal::VerificaLunaNotei,
// journal::VerificaExercitiulNotei).
long SalvareDateInInregistrari(platform::db::Connection& db, const QString& utilizator,
                               const AntetPostare& antet, const ParametriCasa& parametri,
                               const OptiuniPostare& optiuni = {});

}  // namespace cash
