#pragma once

#include <QDate>
#include <QString>

#include "data/DataEnv.h"

// The print of an evaluated statement form: the user's rows of VU_FORML for the form on the
// report "DataRep_Formulare", under the company's identity block, in the modal preview
// "Listare formulare". The balance sheet and profit and loss windows and the forms designer
// print through it with captions, title, date, mask and refusal of their own.
namespace statements {

// What one caller prints.
struct PrintSettings {
    int code = 0;           // the form
    QString title;          // the statement's title; empty: the designed "BILANT"
    QString groupCaption;   // over both value columns
    QString firstCaption;   // the first value column
    QString secondCaption;  // the second value column
    int decimals = 2;       // of the two value columns, thousands grouped
    QDate date;             // printed after "la data de  "
    QString refusal;        // shown when the user has no row of the form
};

// The balance sheet window (form 10): "Sold la:", "Inceputul anului", "Sfarsitul anului", two
// decimals, the period's last day, "Nu exista inregistrari in perioada selectata".
PrintSettings balanceSheetPrint(const QDate& to);
// The profit and loss window (form 20): "Exercitiul Financiar", "precedent", "incheiat", no
// decimals, the title "CONT DE PROFIT SI PIERDERI", the refusal naming both days.
PrintSettings profitAndLossPrint(const QDate& from, const QDate& to);
// The forms designer: any form, titled with its name in capitals, "Sold la:", "Inceputul
// perioadei", "Sfarsitul perioadei", data::NrZecimale decimals.
PrintSettings designerPrint(int code, const QString& formName, const QDate& to);

// Runs lstFormulare on `env` for the form and `user`: without rows shows the refusal in the
// program's message box, otherwise fills the report with the identity row (Get_Info) and shows
// the modal preview. Both results are closed when it returns. Errors go to the caller.
void printStatement(data::DataEnv& env, const QString& user, const PrintSettings& settings);

}  // namespace statements
