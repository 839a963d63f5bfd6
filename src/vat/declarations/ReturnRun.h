#pragma once

#include <QString>
#include <optional>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "vat/declarations/ReturnRequest.h"

// The VAT return of a month or a quarter in the user's rows of VU_LTVA: the layout copied, the
// first pass (detail rows from one account's turnover, other rows from their operands), the
// second pass (totals, the fixed rows of form 300, the cells that do not apply). -1 with its
// flag (Val_Acc, TVA_Acc) 0 marks a cell that does not apply; a Null cell counts 0. The window
// shows what a result reports; these routines show nothing.
namespace vat::declarations {

inline const QString kFaraMacheta = QStringLiteral("Rog Configurati tabelele de TVA");
inline const QString kFaraRanduri = QStringLiteral("Nu exista date in VU_LTVA");
inline const QString kProrataNenumerica = QStringLiteral("Pro rata trebuie sa fie un numar!");

// The second pass. `faraRanduri`: the user has no row (kFaraRanduri, OK, no icon), nothing
// written. `eroare`: the pass stopped there, shown by the window as
// platform::standardErrorReport(e, "UpdateC_lstDecontTVA", Form, "frmRapDeclarTVAListare") in
// the system's box; what it wrote before stays.
struct RezultatActualizare {
    bool faraRanduri = false;
    std::optional<platform::Error> eroare;
};

// "Calcul". `prorataNenumerica`: the pro rata is no number (kProrataNenumerica, OK,
// exclamation), nothing changed. `faraMacheta`: the layout is empty (kFaraMacheta, OK, no icon),
// nothing changed. `eroareRulare`: the delete or the copy failed (standard report for
// "cmdCalcul_Click"), nothing changed, no countdown. `eroareCalcul`: the first pass stopped on a
// row (standard report for "Calcul"); the rows before it are computed, the others hold the copied
// values, and the second pass ran. The countdown follows unless prorataNenumerica, faraMacheta or
// eroareRulare.
struct RezultatDecont {
    bool prorataNenumerica = false;
    bool faraMacheta = false;
    std::optional<platform::Error> eroareRulare;
    std::optional<platform::Error> eroareCalcul;
    RezultatActualizare actualizare;

    bool numaratoare() const { return !prorataNenumerica && !faraMacheta && !eroareRulare; }
};

// Replaces the user's rows by the layout's and runs both passes, all in one write transaction:
// a run that fails before the passes keeps the user's earlier rows and their corrections.
RezultatDecont calculeazaDecont(platform::db::Connection& db, const CerereDecont& c);

// The second pass alone over the user's rows, in one write transaction (the printout runs it
// before printing, so that the totals follow the corrections).
RezultatActualizare actualizeazaDecont(platform::db::Connection& db, const QString& utilizator,
                                       const QString& prorata);

}  // namespace vat::declarations
