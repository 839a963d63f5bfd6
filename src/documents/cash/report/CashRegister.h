#pragma once

#include <QString>

#include "data/DataEnv.h"
#include "documents/cash/report/CashRegisterRequest.h"

// The cash register of one account over a period: its opening balance, then its lines day by
// day, in lei or in one currency, from the report commands of the Data Environment. The account
// takes the lines of its analytics (every account whose code begins with its own), as its
// balance does.
namespace cash::report {

// The report commands of a run: the opening balance's and the grouping one's, and the chapter
// of a day's lines.
QString openingCommand(bool inCurrency);
QString groupingCommand(bool inCurrency);
QString linesChapter(bool inCurrency);

// The grouping command's parameters: the period, the account and its analytics, the currency.
platform::db::Params groupingParams(const CashRegisterSettings& settings);

// The opening balance: the sum of the opening command's TS (a Null adding nothing) for the
// account and its analytics and the currency, before the first day. The result is closed again.
double openingBalance(data::DataEnv& env, const CashRegisterSettings& settings);

// One "Ok" of the window: reads the company from Get_Info, shows the request's refusal (with its
// icon), else runs the opening and the grouping commands and shows "DataRep_RC" as the modal
// preview "Listare Registru Casa", or for a period without lines the message "Nu exista
// inregistrari in perioada <start> - <end>". Every result the run opened is closed at its end,
// whatever the way it ends; an error is reported in the standard form naming cmdOk_Click of
// frmRapRegCasa.
void showCashRegister(data::DataEnv& env, const CashRegisterRequest& request);

}  // namespace cash::report
