#pragma once

#include <QDate>
#include <QString>
#include <memory>

#include "platform/db/ShapedRecordset.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportEngine.h"

// The general ledger report "DataRep_CarteMare": per group (an account, or a partner and
// account) its openings, its period lines with their running balance, the period and account
// totals, and "TOTAL CARTE MARE".
namespace ledger {

// What a request shows in the report besides its rows.
struct LedgerReportSettings {
    QString company;  // "Unitatea"
    QDate issued;     // "La data de:  " and this date
    QString title;    // a line break ("\r\n" or "\n") between its two lines
    QString context;
    bool openingRow = true;  // the "Cumuli Anteriori" row; collapsed, the openings count 0
    bool periodRow = true;   // the "Sold perioada" row
    QString fontSize;        // the chosen or typed size: error 13 or 380 when it is none
};

// The report made afresh from its layout with its hooks, set for one run: the captions of the
// report header, the rows collapsed that the settings leave out, the group header's height that
// of its account box and the font size.
platform::report::ReportDefinition DataRep_CarteMare(const LedgerReportSettings& settings);

// The report generated over a shaped result: its rows the groups (CONT, TITLU, DEBITCUMULI,
// CREDITCUMULI, SOLDCUMULAT, RCD, RCC), each with its period lines in the chapter `lines` (NDI,
// JURNAL, DATAINR, NDOCPRIM, EXPLICATIE, DEBITNDI, MARC, CREDITNDI, SOLDNDI) in their order.
std::shared_ptr<const platform::report::GeneratedReport> generateLedgerReport(
    const platform::db::ShapedRecordset& groups, const QString& lines,
    const LedgerReportSettings& settings);

// Shows that report in the modal preview "Listare Carte Mare".
void showLedgerReport(const platform::db::ShapedRecordset& groups, const QString& lines,
                      const LedgerReportSettings& settings);

}  // namespace ledger
