#pragma once

#include <QDate>
#include <QString>

#include "data/DatabaseAccess.h"
#include "platform/db/ShapedRecordset.h"

// The general ledger's query: the period lines of the requested groups, each with its group's
// cumulative sums up to the end date, grouped with the group's period sums.
//
// Contract: the builders only compose text and parameters and raise nothing. openLedger reports
// a failing query itself, through the data layer's standard error report, and then gives no
// reader; the caller shows nothing more for it. Later reads of the reader raise. Nothing here
// writes to the database.
namespace ledger {

// How lines are grouped.
enum class LedgerFamily {
    Accounts,           // accounts in a range
    AccountsInJournal,  // accounts in a range, lines of one journal only
    Partners,           // partners on the accounts under a root, one group per partner and account
};

struct LedgerQueryRequest {
    LedgerFamily family = LedgerFamily::Accounts;
    QString lower;  // account range, both included (the account families)
    QString upper;
    QString journal;   // the journal's code (AccountsInJournal)
    QString root;      // the first two characters of the clients' or suppliers' account (Partners)
    QString currency;  // "LEI" or empty: lei amounts of all lines; else that currency's lines
    bool markedLines = true;  // false: settled lines are neither listed nor summed
    QDate start;              // first and last day of the period, both included
    QDate end;
};

// Whether the request reads a currency's lines and amounts: a code other than "LEI" (in any
// letter case) or the empty text, blanks trimmed.
bool ledgerInCurrency(const QString& currency);

// The chapter of a group's lines, named after the choices: "CM_CUMULI", "CM_CONTJNL" or "CM_T",
// then "_VAL" in a currency, then "_NEM" without settled lines.
QString ledgerChapter(const LedgerQueryRequest& request);

// The period lines, all values bound, ordered by group (account; partner name and account), then
// date, note and line number. Columns: DEBITCUMULI, CREDITCUMULI, SOLDCUMULAT (the group's sums
// over every line up to the end date that the request admits), CONT (the account; the partner
// code for partners), NRLINIE, DATAINR, DEBITNDI, CREDITNDI, SOLDNDI, NDOCPRIM (DocExplicatie, or
// DOC when that is the empty text), EXPLICATIE, JURNAL, MARC (the settlement mark), TITLU (the
// account's title; the partner's name), NDI; Expr1 (the line's currency in a currency by account,
// the account for partners) and COD (the currency, in a currency by account or by partner).
platform::db::ShapeStatement ledgerStatement(const LedgerQueryRequest& request);

// One parent row per group under ledgerChapter, with its key columns and RCD, RCC: the debit
// and credit of its period lines.
platform::db::Compute ledgerGrouping(const LedgerQueryRequest& request);

// The groups are read a few at a time: whole groups with this many lines at least.
inline constexpr std::int64_t kLedgerPartLines = 2000;

// The shaped ledger through the hierarchical connection, read group by group, with its first
// groups; no reader after a reported failure. A request that finds no period line gives no
// parent row.
data::ShapedStart openLedger(const LedgerQueryRequest& request);

}  // namespace ledger
