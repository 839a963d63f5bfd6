#pragma once

#include <QString>

#include "platform/Variant.h"
#include "platform/db/Recordset.h"

// The cost centres and treasury codes of vu_cc, apart from their window. Both lists share one
// key space: a code belongs to one of them only.
namespace masterdata {

// The list a code window edits, fixed when the window is made.
enum class CodeList { CostCentres, Treasury };

// The list of a TIPCC value: "T" the treasury codes, any other value the cost centres.
CodeList codeListOf(const QString& tipcc);
// The window's caption: "Centre de Cost" or "Coduri de trezorerie".
QString codeListCaption(CodeList list);
// The codes of the list by code, written back to vu_cc as they are edited. Cost centres are
// the codes whose TIP is Null, empty or blanks. Errors go to the caller.
platform::db::Recordset openCodeList(CodeList list);

// The refusal of a new code's boxes, the code first: "Va rugam introduceti codul !" or
// "Va rugam introduceti denumirea !" for one empty once trimmed; "" when both are filled.
QString newCodeRefusal(const QString& code, const QString& title);
// Adds the code and its name, both trimmed, UTILIZABIL "D" for a detail code and "N" for a
// total, TIP "T" for a treasury code and one blank for a cost centre, in one write transaction
// with the test that no code of either list has it. Returns "Acest cod exista deja ! Adaugarea
// nu se poate efectua !" with nothing written, "" once added. Database errors go to the caller.
QString addCode(CodeList list, const QString& code, const QString& title, bool detail);

// The checks of a new value of the grid's cells "DETALIU" (UTILIZABIL: "D" or "N" exactly) and
// "TIP" ("T" exactly, or blanks, empty or Null): the refusal, "" when the value passes.
QString detailCellRefusal(const platform::Variant& value);
QString kindCellRefusal(const platform::Variant& value);

// The question asked before a code is deleted, the same for both lists.
QString deleteCodeQuestion(const QString& code);
// Deletes the code unless journal lines use it in CODBUG, tested first, or it has budget rows;
// the tests and the deletion in one write transaction. Returns the refusal with nothing
// deleted, "" once deleted. Database errors, those of the tests included, go to the caller.
QString deleteCode(const QString& code);

// The check of a new code typed over `oldCode` in the grid: a code that journal lines (CODBUG),
// budget rows or accounts of the chart use keeps it, tested in that order ("Codul centrului de
// cost nu se poate modifica deoarece este utilizat in Inregistrari !", "... in Bugete !",
// "... in Planul de conturi !"). The refusal, "" when the code may change; a failed read raises
// to the caller.
QString codeChangeRefusal(const QString& oldCode);

}  // namespace masterdata
