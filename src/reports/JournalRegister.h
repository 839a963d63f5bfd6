#pragma once

#include <QDate>
#include <QPageLayout>
#include <QString>

#include "data/DataEnv.h"
#include "platform/report/ReportDefinition.h"

// The monthly journal register: the month's debit and credit per journal ("Registru Jurnal").
namespace reports {

// What the register window asks for, read from its controls once.
struct JournalRegisterRequest {
    QDate month;                 // any day of the month
    bool detailed = false;       // "Detalii pe cont": the detailed register
    QString journal;             // the journal box's text; empty: all journals
    QString prefixLength;        // "Nr Caractere Grupare" as typed
    bool corresponding = false;  // "Corespondenta ": by corresponding accounts
};

// The first and the last day of the month of `month`.
QDate firstDay(const QDate& month);
QDate lastDay(const QDate& month);
// "martie 2024".
QString monthTitle(const QDate& month);

// The journal code of the journal box's text: the text before the first "-", or all of it.
QString journalCode(const QString& boxText);

// The check of "Nr Caractere Grupare": "" for a whole number from 1 up, else the refusal text
// (the trial balance's for its grouping length); the number is read as `groupingLength` reads it.
QString prefixLengthRefusal(const QString& text);

// The page the registers print on: A4 portrait, margins of one inch.
QPageLayout registerPageLayout();

// The layout DataRep_RJ for the month, to be run over the rows of the command RJ.
platform::report::ReportDefinition journalRegisterReport(const QDate& month);

// The summary register: runs RJ on `env` for the month and shows DataRep_RJ as a modal preview
// captioned "Registru Jurnal", or, for a month without lines, the message "Nu exista
// inregistrari in perioada <first> - <last>". The command's result is closed afterwards; errors
// go to the caller.
void showJournalRegister(data::DataEnv& env, const QDate& month);

}  // namespace reports
