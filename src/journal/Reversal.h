#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace platform::db {
class Connection;
}

// The reversal of a note: a new note whose lines repeat the reversed note's with the amounts
// negated (red) or debit and credit exchanged (black). The reversed note stays as it is.
namespace journal {

enum class TipStornare { Rosu, Negru };

// The refusal of the reversal window's input, in its order: the document number (trimmed) is
// empty, then no kind is chosen; empty when both are given. Shown with the critical icon.
QString reversalRefusal(const QString& doc, std::optional<TipStornare> kind);

// Shown with the critical icon when the note to reverse has no lines left.
QString missingNoteMessage(long ndi);

// The title of the box that reports a failed reversal: "Stornare rosu" or "Stornare negru".
QString reversalErrorTitle(TipStornare kind);

// Writes the reversal of note `ndi` in one write transaction on `connection`, the new number (the
// largest NDI + 1) read inside it: one line per line of the note, in NRLINIE order, each column
// copied by name but NDI (the new number), DATAINR (`day`), EXPL ("STORNO"), DOC (`doc`
// trimmed), LITM (Null) and the amounts: red negates DEBIT, CREDIT, DEVDEBIT and DEVCREDIT,
// black exchanges DEBIT with CREDIT and DEVDEBIT with DEVCREDIT. NRLINIE, UTILIZATOR, TIMP, PROV
// and the rest are kept. Then the groups the new lines touch are judged again
// (data::RejudecaGrupuriNota): a reversed payment opens its invoice again. Returns the new note's
// number, or 0 when note `ndi` has no lines (nothing is written). The window checks the date and
// the period first; the new note is checked as every posting is (balance, accounts of the chart, a
// month closed or a year reopened meanwhile) before the commit. Errors and those refusals go to the
// caller, with nothing written.
long StornareNota(platform::db::Connection& connection, long ndi, const QDate& day,
                  const QString& doc, TipStornare kind);

}  // namespace journal
