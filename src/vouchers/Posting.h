#pragma once

#include <QString>
#include <functional>

#include "journal/PostingError.h"
#include "vouchers/SaveFields.h"
#include "vouchers/WorkLines.h"

namespace platform::db {
class Connection;
}

// The posting of the user's voucher as one note of the journal Vu_LINII ("Salvare", after
// EsteInregistrareaValida). Called by frmDiverse.
namespace vouchers {

struct OptiuniPostare {
    // Hook point: called inside the posting's transaction after each journal line is written,
    // with its NRLINIE. The tests use it to stop or fail a posting halfway; the window passes
    // none.
    std::function<void(int nrLinie)> dupaLinie;
};

// Posts the user's work rows of vu_Div as one new note and returns its number. One write
// transaction on `db` (BEGIN IMMEDIATE, so other program instances wait): the note number (the
// largest NDI + 1) is read in it, then the rows in `ordine` (the order the grid shows), each
// written as line 1, 2, ... by one prepared INSERT that names its columns (the others keep the
// table's defaults): the header's journal, entry and due dates, document (trimmed), currency
// ("LEI" and rate 0 for lei) and " TVA la Incasare"; the row's account, explanation (Null when
// empty), document text (empty for Null), reference (trimmed), cost centre and partner;
// the amount on its side, in lei rounded to the ban, or for a currency voucher the amount in the
// currency column and, in lei, the amount rounded to two decimals times the rate, to the ban;
// when the currency amounts balance and the lei amounts are bani apart, the line of the largest
// currency amount takes the gap; PROV "D". Rows without
// partner get COTATVA (0 for Null) and TVA_LINREF: the row's LINREF, else the last one met
// (0 before any), or 1 with "Invers"; partner rows get neither. Then the groups the note's
// lines touch are judged again (data::RejudecaGrupuriNota), the user's work rows
// and header row (vu_Div2) deleted, the note's balance is checked
// (journal::VerificaEchilibrulNotei) and the transaction commits. Shows nothing. Any failure,
// an empty voucher included ("Grila este vida !"), rolls everything back, leaving the work rows
// and header as they were, and raises journal::EroarePostare.
// Beside the balance, the note's accounts, its month and its fiscal year are checked
// (journal::VerificaConturileNotei, journal::VerificaLunaNotei,
// journal::VerificaExercitiulNotei).
long SalvareDateInInregistrari(platform::db::Connection& db, const QString& utilizator,
                               const AntetSalvare& antet, OrdineLinii ordine,
                               const OptiuniPostare& optiuni = {});

}  // namespace vouchers
