#pragma once

#include <QDate>
#include <optional>

#include "data/DataEnv.h"
#include "management/CashFlow.h"

namespace management::ui {

// One "Ok" of the window: the company, both balances, then the movements of the period, shown in
// the modal preview "Listare Cash Flow", or where cashFlowHasPage says no the message "Nu exista
// inregistrari in perioada <start> - <end>". The results the run opens are closed at its end and
// so is DBFCon; an error is reported in the standard form naming cmdOK_Click of frmRapCashFlow
// and the step's line, the results closed. Gives the balances, none after an error.
std::optional<CashFlowBalances> showCashFlow(data::DataEnv& env, const QDate& start,
                                             const QDate& end);

}  // namespace management::ui
