#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/DatabaseAccess.h"
#include "platform/db/ShapedRecordset.h"

// The partner situation's query: the journal lines of a range of partners inside a date
// window, one parent row per partner name with its three totals.
//
// Contract: the builders only compose text and parameters and raise nothing; every typed text
// is a bound value. openSituation reports a failing query itself, through the data layer's
// standard error report, and then gives no reader; reading the later partners raises. Nothing
// here writes to the database. Its routines follow the general ledger's (ledger/LedgerQuery.h),
// both read through data::openShapedReader; their statements and groupings are their own.
namespace settlement {

// The chapter of a partner's lines, whatever the date kind or currency.
inline const QString kSituationChapter = QStringLiteral("GetLiniiScadenta_datasold_LEI");

struct SituationQueryRequest {
    bool allPartners = true;  // "Toti": every account but the two exchange-difference ones
    QStringList roots;        // otherwise: the accounts that begin with one of these
    QString exchangeExpense;  // ContCDifConv and ContVDifConv, whole
    QString exchangeRevenue;
    QString firstName;  // the name range, both included, in RO_NOCASE order
    QString lastName;
    QString auxiliaryCode;  // CodVechi: a number; a text that is none matches no partner
    QString partnerCode;    // CodTert
    // The partner kinds admitted with openOnly (TIP in the list).
    QStringList kinds;
    bool openOnly = false;    // "Numai facturi neonorate"
    bool byIssueDate = true;  // DATAINR; otherwise DATASCAD
    // Empty: every line in lei; "LEI": the 'LEI' lines in lei; another code: its lines in that
    // currency.
    QString currency;
    std::optional<QString> branch;      // CodSucursala
    std::optional<QString> costCentre;  // CODBUG
    std::optional<QString> journal;     // JURNAL
    QDate start;
    QDate end;
};

// Whether the amounts are the currency's (DEVDEBIT, DEVCREDIT).
bool situationInCurrency(const SituationQueryRequest& request);

// The lines, ordered by partner name, then the chosen date, note and line. Columns: CONT,
// CodSucursala, DOC, DOCEXPLICATIE, DATAINR, DATASCAD, EXPL, DEBIT (DEVDEBIT), Credit (DevCredit),
// SOLD, LITM, NUME. A line whose chosen date is Null is listed whatever the window. With openOnly
// only the lines open at the end date (data::conditieLinieDeschisaLa) of partners of the kinds,
// whose lines in the window (the filters applied, except with allPartners) do not balance to 0 at
// two decimals.
platform::db::ShapeStatement getSQLScadentar(const SituationQueryRequest& request);

// One parent row per NUME with TOTALDEBIT, TOTALCREDIT and TOTALSOLD over its chapter.
platform::db::Compute situationGrouping(const SituationQueryRequest& request);

// The partners are read a few at a time: whole partners with this many lines at least; fewer
// for the first part, which the first page waits for.
inline constexpr std::int64_t kSituationPartLines = 2000;
inline constexpr std::int64_t kSituationFirstPartLines = 500;

// The shaped situation through the hierarchical connection, read partner by partner, with its
// first partners.
data::ShapedStart openSituation(const SituationQueryRequest& request);

}  // namespace settlement
