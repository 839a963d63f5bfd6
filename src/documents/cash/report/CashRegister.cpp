/*
 * Takes the cash register from request to preview. showCashRegister has the settings prepared,
 * sums the opening balance, runs the grouping command and passes its days and lines to the report
 * engine. The results stay in the caller's DataEnv, where the command names find them, so each
 * step must use the same `inCurrency` and a guard closes them around the run.
 */
#include "documents/cash/report/CashRegister.h"

#include "controls/AfiseazaMesaj.h"
#include "documents/cash/report/CashRegisterLayout.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/report/ReportEngine.h"

namespace cash::report {

namespace {

// Closes the results a run opens, when open; at the end of the run, however it ends.
class ResultsClosed {
public:
    // Closes on the way in as well, so a result still open from earlier use does not meet the new
    // run.
    explicit ResultsClosed(data::DataEnv& env) : env_(env) { close(); }
    ~ResultsClosed() { close(); }
    ResultsClosed(const ResultsClosed&) = delete;
    ResultsClosed& operator=(const ResultsClosed&) = delete;

private:
    void close() {
        // Both variants are closed, as the one left open may be of the other kind than this run's.
        for (const bool inCurrency : {false, true}) {
            if (env_.rs(openingCommand(inCurrency)).isOpen())
                env_.rs(openingCommand(inCurrency)).close();
            if (env_.shaped(groupingCommand(inCurrency)).isOpen())
                env_.shaped(groupingCommand(inCurrency)).close();
        }
    }

    data::DataEnv& env_;
};

// The account and its analytics as the commands bind them: the trimmed code, then the code
// with its last character raised, the first code after all of them ("5311", "5312"); a blank
// code takes nothing.
platform::db::Params accountRange(const QString& account) {
    const QString code = account.trimmed();
    QString after = code;
    // back() needs a character to work on, so a blank code is left as it is and both bounds come
    // out empty.
    if (!after.isEmpty()) after.back() = QChar(after.back().unicode() + 1);
    return {code, after};
}

// The order is fixed: start, end if asked for, the two account bounds, then the currency. A
// currency run on 5311 with an end gives start, end, "5311", "5312", currency.
platform::db::Params commandParams(const CashRegisterSettings& s, bool withEnd) {
    platform::db::Params params = {s.start};
    if (withEnd) params.push_back(s.end);
    for (platform::Variant& code : accountRange(s.account)) params.push_back(std::move(code));
    if (s.inCurrency) params.push_back(s.currency.trimmed());
    return params;
}

}  // namespace

platform::db::Params groupingParams(const CashRegisterSettings& settings) {
    return commandParams(settings, true);
}

QString openingCommand(bool inCurrency) {
    return inCurrency ? QStringLiteral("Get_Linii_RC_Valuta") : QStringLiteral("Get_Linii_RC_Lei");
}

QString groupingCommand(bool inCurrency) {
    // Built on the chapter's name, so the two cannot drift apart.
    return linesChapter(inCurrency) + QStringLiteral("_Grouping");
}

QString linesChapter(bool inCurrency) {
    return inCurrency ? QStringLiteral("Get_Linii_RC_Detail_Valuta")
                      : QStringLiteral("Get_Linii_RC_Detail_Lei");
}

double openingBalance(data::DataEnv& env, const CashRegisterSettings& settings) {
    const QString command = openingCommand(settings.inCurrency);
    // No end is passed: the opening balance depends on the start alone.
    env.run(command, commandParams(settings, false));
    platform::db::Recordset& days = env.rs(command);
    double balance = 0;
    for (days.moveFirst(); !days.eof(); days.moveNext()) {
        const platform::Variant ts = days.value(QStringLiteral("TS"));
        if (!ts.isNull()) balance += ts.toDouble();
    }
    // An error in the loop skips this close; in showCashRegister the guard then does it.
    days.close();
    return balance;
}

void showCashRegister(data::DataEnv& env, const CashRegisterRequest& request) {
    try {
        // Declared first in the block, so it is destroyed last, after the report objects built on
        // the results, and before the handler below shows an error.
        const ResultsClosed closed(env);
        const QString company = data::companyName(env);
        const CashRegisterRun run = prepareCashRegister(request);
        if (!run.refusal.isEmpty()) {
            controls::AfiseazaMesaj(run.refusal, run.icon);
            return;
        }
        const CashRegisterSettings& s = run.settings;
        const double opening = openingBalance(env, s);
        const QString grouping = groupingCommand(s.inCurrency);
        env.run(grouping, groupingParams(s));
        // A reference to the result held by `env`, not a copy, so it must stay open until the
        // report has been generated.
        const platform::db::ShapedRecordset& days = env.shaped(grouping);
        // A period without days gives the message even when the opening balance is not 0.
        if (days.recordCount() == 0) {
            controls::AfiseazaMesaj(emptyPeriodMessage(s.start, s.end));
            return;
        }
        platform::report::ReportDefinition report = DataRep_RC(s, company, opening);
        const platform::report::ReportData rows(days, {linesChapter(s.inCurrency)});
        platform::Dialogs::instance().preview(platform::report::reportPreview(
            platform::report::generate(report, rows), QStringLiteral("Listare Registru Casa"),
            cashRegisterPage()));
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdOk_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("frmRapRegCasa"));
    }
}

}  // namespace cash::report
