#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "controls/GridColumn.h"
#include "platform/Variant.h"

// The rules of the journals window, apart from its widgets. The journals are the rows of
// Vu_JUR; each statement runs on the company file named by StrConexiune.
namespace masterdata {

// Every journal by code, with the columns the journals grid binds.
QString journalsQuery();

// The kind list's entries, "B (Banca)" to "I(Import)"; a journal's TIP is an entry's first letter.
QStringList journalKindTexts();
// The TIP a kind text gives: the first letter of the trimmed text, upper case, when an entry of
// the kind list begins with it; empty for an empty text; nullopt for any other letter.
std::optional<QString> journalKind(const QString& kind);
// The refusal of a kind text that gives no TIP; empty when it gives one.
QString kindRefusal(const QString& kind);
// The VAT regime list's 22 entries, " -" and "C-Bunuri de capital taxabile-1" to "O-Casa-21";
// a journal's FEL is an entry's index.
QStringList vatRegimeTexts();
// How the grid shows FEL: 0 as "-", 1 to 21 as their entry without the trailing "-" and number.
std::vector<controls::ValueItem> vatRegimeValueList();
// The regime entry a stored FEL selects: Null as 0, -1 (left by older versions for a typed
// regime) as no entry; nullopt for a value outside -1 to 21.
std::optional<int> vatRegimeEntry(const platform::Variant& fel);
// The regime entry a regime text names, picked or typed in full in any letter case (a blank
// text names " -"); nullopt for a text that names none.
std::optional<int> vatRegimeIndex(const QString& regime);
// The refusal of a regime text that names no entry; empty when it names one.
QString regimeRefusal(const QString& regime);
// The regime entries the list offers for a kind text: " -", then those whose letter fits the
// kind's TIP (C purchases, V sales, O cash).
std::vector<int> regimeEntriesOfKind(const QString& kind);

// The input frame when "Adaugare" or "Modificare" is pressed: the texts as they stand.
struct JournalInput {
    QString code;
    QString title;
    QString account;  // "4111-Clienti" from the list, or typed
    QString kind;     // "B (Banca)" from the list, or typed
    QString regime;   // "V-Bunuri taxabile-12" from the list, or typed
};

// The box a refusal sends the focus to.
enum class JournalBox { None, Code, Title, Account, Kind, Regime };

struct JournalRefusal {
    QString text;  // empty when the journal was added
    JournalBox focus = JournalBox::None;
};

// "Adaugare": checks the input in order and inserts the journal (code and title trimmed, the
// account's code, TIP as journalKind gives it, FEL the regime's index whatever the kind), the
// test for an existing code and the insert in one write transaction. A refusal is given back
// with the box to focus. An account text without "-" and a failed insert raise an error.
JournalRefusal addJournal(const JournalInput& input);

// "Modificare": the fields of the current journal to set, in order. TITLU unless the title is
// empty; CONT only for an account text with "-"; TIP always, as journalKind gives it (the
// caller refuses a kind that gives none first); FEL only when the regime names an
// entry whose first letter fits the new TIP (C with C, V with V, O with R).
std::vector<std::pair<QString, platform::Variant>> journalChanges(const JournalInput& input);

// The question asked before a journal is deleted.
QString deleteJournalQuestion(const QString& code);
// Deletes the journal unless journal lines use it, the use test and the delete in one write
// transaction: the refusal, empty when deleted. Errors go to the caller.
QString deleteJournal(const QString& code);

// The outcome of the check of a grid cell's new value.
struct CellCheck {
    QString refusal;    // empty when the value is kept
    int icon = 0;       // the refusal's message box icon
    QString zeroField;  // a receipt number field of the row to set to 0; empty for none
};

// The check of a new value of a journals grid cell bound to `field`: "CONT" needs 3
// characters; "TIP" a listed kind's letter as stored (upper case) or nothing; "NrInceput" and
// "NrSfarsit" (any letter case) take an empty text or a number, an
// empty one of the two is set to 0 ("Nr de la" first), and otherwise "Nr de la" may not exceed
// "pana la". `from` and `to` are the row's NrInceput and NrSfarsit before the edit.
CellCheck journalCellCheck(const QString& field, const platform::Variant& value,
                           const platform::Variant& from, const platform::Variant& to);

// The check of a new journal code typed over `oldCode` in the grid: a code that journal lines
// use keeps it. The refusal, empty when the code may change; a failed read raises to the caller.
QString journalCodeChangeRefusal(const QString& oldCode);

}  // namespace masterdata
