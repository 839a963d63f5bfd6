#pragma once

#include <QPageLayout>
#include <QString>

#include "platform/report/ReportDefinition.h"

namespace ledger {

// The bands of the general ledger that its routines address by name.
inline const QString kLedgerReportHeader = QStringLiteral("Section4");
inline const QString kLedgerGroupHeader = QStringLiteral("Section_Header_ContCumuli");
inline const QString kLedgerGroupFooter = QStringLiteral("Section_Footer_ContCumuli");
inline const QString kLedgerReportFooter = QStringLiteral("Section5");

// The general ledger "DataRep_CarteMare" as laid out, without its hooks: the report header
// (company, issue date, title, working context), the column captions, one group of the
// groups' rows (CONT, TITLU, DEBITCUMULI, CREDITCUMULI, SOLDCUMULAT, RCD, RCC) with the
// account row and the "Cumuli Anteriori" row above its lines and the "Sold perioada" row and
// the account-total row below them, the line (NDI, JURNAL, DATAINR, NDOCPRIM, EXPLICATIE,
// DEBITNDI, MARC, CREDITNDI, SOLDNDI), the page footer and "TOTAL CARTE MARE". 10860 twips
// wide.
platform::report::ReportDefinition ledgerReportDesign();

// A4 upright with margins of 500 twips: the layout's width fits across.
QPageLayout ledgerReportPage();

}  // namespace ledger
