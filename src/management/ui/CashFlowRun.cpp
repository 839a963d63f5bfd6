/*
 * Carries out one run of the cash flow report, from opening the connection through both balances
 * and the period's lines to a preview or a message. The variable line is advanced before each step
 * so that an error can be reported with the step it came from. The results are closed after
 * success and after an error alike.
 */
#include "management/ui/CashFlowRun.h"

#include <memory>

#include "controls/AfiseazaMesaj.h"
#include "data/DatabaseAccess.h"
#include "management/ui/CashFlowReport.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/report/ReportEngine.h"

namespace management::ui {

namespace {

// Tests each result before closing it, since a run can fail before either one was opened.
void closeResults(data::DataEnv& env) {
    for (const QString& command : {kCashFlowBalance, kCashFlowLines})
        if (env.rs(command).isOpen()) env.rs(command).close();
}

}  // namespace

std::optional<CashFlowBalances> showCashFlow(data::DataEnv& env, const QDate& start,
                                             const QDate& end) {
    // Declared outside the try block so that the handler can still read the last step reached.
    int line = 10;
    try {
        line = 30;
        data::DeschideConexiune(env.DBFCon());
        line = 50;
        CashFlowCaptions captions{data::companyName(env), cashFlowPeriod(start, end), {}, {}};
        line = 150;
        CashFlowBalances balances;
        balances.opening = cashFlowOpening(env, start);
        captions.opening = cashFlowAmount(balances.opening);
        line = 300;
        balances.closing = cashFlowClosing(env, end);
        captions.closing = cashFlowAmount(balances.closing);
        line = 430;
        // A result still open from before is closed, so that the command runs afresh with this
        // period's dates.
        if (env.rs(kCashFlowLines).isOpen()) env.rs(kCashFlowLines).close();
        env.run(kCashFlowLines, {start, end});
        line = 470;
        const platform::db::Recordset& rows = env.rs(kCashFlowLines);
        if (cashFlowHasPage(start, end, balances, rows.recordCount())) {
            line = 510;
            platform::report::ReportDefinition report = DataRep_CashFlow(captions);
            // The report data shares ownership of a clone and does not hold the environment's own
            // recordset, which closeResults closes at the end of the run.
            const platform::report::ReportData data(
                std::make_shared<platform::db::Recordset>(rows.clone()));
            platform::Dialogs::instance().preview(platform::report::reportPreview(
                platform::report::generate(report, data), QStringLiteral("Listare Cash Flow"),
                platform::report::a4Portrait(720)));
        } else {
            line = 540;
            controls::AfiseazaMesaj(cashFlowNoLines(start, end));
        }
        line = 570;
        // The preview is modal, so the results are closed only once the user has left it, and
        // before the connection they came through.
        closeResults(env);
        line = 600;
        data::InchideConexiune(env.DBFCon());
        return balances;
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdOK_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("frmRapCashFlow"), line);
        closeResults(env);
        return std::nullopt;
    }
}

}  // namespace management::ui
