#pragma once

#include <QString>

#include "controls/GridPrintSettings.h"
#include "platform/Variant.h"

// The rules of the chart of accounts window, apart from its widgets. The accounts are the rows
// of vu_PC; each statement runs on the company file named by StrConexiune.
namespace masterdata {

// Every account in the text order of its code, so that each is followed by the accounts below
// it, with the columns the chart grid binds.
QString chartQuery();
// The cost centres an account may take (UTILIZABIL "D" in any letter case), COD and TITLU by
// code.
QString usableCostCentresQuery();

// The box a refusal sends the focus to.
enum class AccountBox { None, Code, Title };

struct AccountRefusal {
    QString text;  // empty when the account was added
    int icon = 0;  // the refusal's message box icon
    AccountBox focus = AccountBox::None;
};

// "Adaugare": code, title and cost centre trimmed; a code holding "-" is refused before any
// other check, then an empty code, an empty title and a code the chart has. Otherwise inserts the
// account with zero turnovers, the existence test and the insert in one write transaction.
// Database errors go to the caller.
AccountRefusal addAccount(const QString& code, const QString& title, const QString& costCentre);

// The check of a new title typed in the grid: a title empty once trimmed is refused.
QString titleCellRefusal(const platform::Variant& value);

// The question asked before an account is deleted.
QString deleteAccountQuestion(const QString& code);
// Deletes the account unless journal lines or a journal use that exact code, or it is a class or
// subclass (fewer than 3 characters once trimmed), tested in that order together with the delete
// in one write transaction. Accounts below it stay. The refusal, empty when deleted; database
// errors go to the caller.
QString deleteAccount(const QString& code);

// How the chart is printed: margins of 300 twips, the centred bold title "PLAN DE CONTURI",
// the company over the table, the program's footer, headings on every page.
controls::GridPrintSettings chartPrintSettings(const QString& company);

}  // namespace masterdata
