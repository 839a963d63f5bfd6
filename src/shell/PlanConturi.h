#pragma once

#include <QDate>
#include <QString>
#include <vector>

// Replacement of the whole chart of accounts by one of the plans that come with the template,
// on the company file named by StrConexiune.
namespace shell {

// Plan kinds, as Vu_Info.PlanC and TipPlanConturi hold them.
inline constexpr int kPlanGeneral = 0;
inline constexpr int kPlanBugetar = 1;
inline constexpr int kPlanObstesc = 2;

// The table holding the accounts of a plan kind: vu_pc_2006, PLANBUG or PLANORG; empty for any
// other kind.
QString planTable(int planKind);

// What a change of plan does to one class or key-account column of vu_PAR, and the combo of
// the parameters form that edits it (cboClasa(index)/txtClasa(index) or
// cboCont(index)/txtConfig(index)).
struct PlanDefault {
    enum class Combo { Class, Account };
    enum class Action { Set, Clear, Keep };

    QString column;
    Combo combo;
    int index;
    Action action;
    QString code;  // for Set
};

// The 5 class and 18 account defaults of a plan kind: those of "Obstesc " for kPlanObstesc,
// those of "General" and "Bugetar " for any other kind.
const std::vector<PlanDefault>& planDefaults(int planKind);

// True when the company has no journal lines, the condition for changing its plan.
bool canChangePlan();

// Replaces the chart and writes everything that goes with it, in one transaction:
// - vu_COTE holds only the rates 1 "4426" 19 and 2 "4427" 19;
// - vu_PC holds the accounts of the plan's table, created on `today`, with zero turnovers,
//   balances and previous-year turnovers and an empty cost centre;
// - Vu_Info.PlanC is the plan kind;
// - the class and key-account columns of vu_PAR take the plan's defaults; a default account
//   that the new chart lacks is cleared instead.
// Refuses, writing nothing, when the company has journal lines or the kind has no plan table
// or its table no account; those refusals and any database error reach the caller after the
// rollback.
void replaceChart(int planKind, const QDate& today);

// replaceChart for today. On success TipPlanConturi takes the kind and the result is true. On
// a failure nothing is written, TipPlanConturi keeps its value, the error is shown in the
// standard error report of ModificaPlanConturi (form frmParamSoc) and the result is false.
bool ModificaPlanConturi(int planKind);

}  // namespace shell
