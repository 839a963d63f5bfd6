#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "data/DatabaseAccess.h"
#include "ledger/CostCentreLedger.h"
#include "platform/db/ShapedRecordset.h"

// The statements of the cost-centre ledger. A line counts when its account and cost centre lie
// within the bounds, letter case aside (a last bound taking every code that begins with it), its
// cost centre is no treasury code (TIP "T"), it is in the chosen currency (its currency amounts
// then) and, without marked lines, it is open. Three windows of DATAINR: the period (start to end),
// before (before the start) and cumulative (up to the end), a time of day counting on its day, the
// opening note of the first day before the period; the total window is the cumulative one with "&Cu
// cumuli anteriori", the period otherwise. Every bound is a parameter.
namespace ledger {

inline const QString kAccountsChapter = QStringLiteral("CM_Cont");
inline const QString kLinesChapter = QStringLiteral("Cont_Detalii");

// The cost centres with accounts listed (CODBUG, Titlu, and Debitu, Creditu, Soldu summed over
// the total window of those accounts), by title.
platform::db::ShapeStatement costCentresStatement(const CostCentreLedgerSettings& settings);

// Under each cost centre, by CODBUG, the accounts of the chart with lines in the period, by code
// (CODBUG, CONT, DEBITu, CREDITu, Sold over the total window, DEBITSI, CREDITSI, SoldSI before
// the period, Null without earlier lines, Titlu); under each account, by CODBUG and CONT, its
// period lines by date (CODBUG, CONT, JURNAL, DATAINR, DOC, EXPL, DEBIT, CREDIT, LITM, Sold, NDI).
std::vector<platform::db::Relate> costCentreRelations(const CostCentreLedgerSettings& settings);

// One row: the sums of debit, credit and debit minus credit over the total window of the
// accounts listed.
platform::db::ShapeStatement grandTotalsStatement(const CostCentreLedgerSettings& settings);

struct GrandTotals {
    double debit = 0;
    double credit = 0;
    double balance = 0;
};

struct CostCentreLedgerRows {
    data::ShapedRecordsetPtr centres;
    std::optional<GrandTotals> totals;  // with "Afisare Solduri&/Perioada"
};

// Reads the grand totals (when asked for) and the three levels in one read-only snapshot, so
// they agree whatever other connections post meanwhile; `betweenStatements` runs between them.
// A failing statement is reported by the data layer and gives null.
std::optional<CostCentreLedgerRows> readCostCentreLedger(
    const CostCentreLedgerSettings& settings, const std::function<void()>& betweenStatements = {});

}  // namespace ledger
