#pragma once

#include <QDate>
#include <QPageLayout>
#include <QString>
#include <memory>

#include "data/DatabaseAccess.h"
#include "ledger/LedgerQuery.h"
#include "platform/db/ShapedRecordset.h"
#include "platform/report/Preview.h"
#include "platform/report/ReportDefinition.h"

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

// The report laid out while its groups are read: first the groups of `first`, then those the
// reader gives (none: `first` holds them all). Each group (CONT, TITLU, DEBITCUMULI,
// CREDITCUMULI, SOLDCUMULAT, RCD, RCC) has its period lines in the chapter `lines` (NDI, JURNAL,
// DATAINR, NDOCPRIM, EXPLICATIE, DEBITNDI, MARC, CREDITNDI, SOLDNDI) in their order.
std::unique_ptr<platform::report::PageStream> ledgerStream(
    const LedgerReportSettings& settings, const QString& lines,
    const platform::db::ShapedRecordset& first, std::shared_ptr<platform::db::ShapedReader> reader,
    const QPageLayout& layout);

// Shows the ledger of `query` in the modal preview "Listare Carte Mare", its first page as soon
// as it is laid out: the first layout goes on with the reading begun in `opened`, another reads
// the ledger again.
void showLedgerReport(const LedgerQueryRequest& query, data::ShapedStart opened,
                      const LedgerReportSettings& settings);

}  // namespace ledger
