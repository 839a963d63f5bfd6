/*
 * Takes one request from the ledger window to either a refusal box or a preview. ShowCC drives the
 * run in a fixed order: bounds, settings, period, company name, rows, report. The two checks
 * return a refusal without showing it; ShowCC shows it and hands its focus name back to the
 * caller. Once built, the settings stand in for the request, and the queries and the layout read
 * them instead. A failure arrives either as a null result or as a platform::Error caught at the
 * end, and both give an empty focus name.
 */
#include "ledger/CostCentreLedger.h"

#include "controls/AfiseazaMesaj.h"
#include "data/Lookups.h"
#include "ledger/CostCentreLedgerLayout.h"
#include "ledger/CostCentreLedgerQueries.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/Variant.h"
#include "platform/WaitCursor.h"
#include "platform/report/ReportEngine.h"

namespace ledger {

namespace {

// The settings are built before periodRefusal runs, so this also meets a ticked box with no
// currency; that request counts as lei until it is refused.
bool currencyChosen(const CostCentreLedgerRequest& request) {
    return request.inCurrency && !request.currency.isEmpty();
}

CostCentreLedgerRefusal refusal(const char* text, int buttons, const char* focus = "") {
    return {QLatin1String(text), buttons, CostCentreLedgerRefusal::Box::System,
            QLatin1String(focus)};
}

void show(const CostCentreLedgerRefusal& refusal) {
    if (refusal.box == CostCentreLedgerRefusal::Box::System)
        platform::Dialogs::instance().standardMessage(refusal.text, refusal.buttons);
    else
        controls::AfiseazaMesaj(refusal.text, refusal.buttons);
}

// A size of zero or less is thrown rather than returned as a refusal, so it reaches the user
// through ShowCC's catch: "10" gives 10.0, "0" raises error 380.
double fontSize(const QString& text) {
    const double size = platform::Variant(text).toDouble();
    if (size <= 0) throw platform::Error(380, QStringLiteral("Invalid property value"));
    return size;
}

}  // namespace

// "401-Furnizori" gives "401". The cut is at the first hyphen, so a code must not hold one itself.
QString entryCode(const QString& entry) { return entry.section(QLatin1Char('-'), 0, 0); }

QString costCentreLedgerContext(const CostCentreLedgerRequest& request) {
    QString context = QStringLiteral("De la: ") + platform::formatDate(request.start) +
                      QStringLiteral("   la: ") + platform::formatDate(request.end);
    if (currencyChosen(request))
        context += QStringLiteral(" in Deviza ") + entryCode(request.currency);
    return context + QStringLiteral("Centru de cost = ") + request.firstCentre +
           QStringLiteral(" la = ") + request.lastCentre + QStringLiteral(". Cont de la = ") +
           entryCode(request.firstAccount) + QStringLiteral(" la ") +
           entryCode(request.lastAccount);
}

// Stops at the first empty bound, so one run shows one message. The account refusals name a list
// to focus; the cost centre ones leave the name empty.
std::optional<CostCentreLedgerRefusal> boundsRefusal(const CostCentreLedgerRequest& request) {
    if (request.firstAccount.isEmpty())
        return refusal("Selectati cont de la!", platform::kMsgExclamation, "cboContdela");
    if (request.lastAccount.isEmpty())
        return refusal("Selectati cont la!", platform::kMsgExclamation, "cboContla");
    if (request.firstCentre.isEmpty()) return refusal("Rog selectati primul centru de cost", 0);
    if (request.lastCentre.isEmpty()) return refusal("Rog selectati ultimul centru de cost", 0);
    return std::nullopt;
}

std::optional<CostCentreLedgerRefusal> periodRefusal(const CostCentreLedgerRequest& request,
                                                     const QDate& today) {
    // Equal dates pass, so a period of one day is allowed, and only the start is held against
    // today: with today 10 March, 10 to 31 March is accepted and a start on 11 March is refused.
    if (request.start > request.end || request.start > today)
        return refusal(
            "Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta", 0);
    if (request.inCurrency && request.currency.isEmpty())
        return CostCentreLedgerRefusal{QStringLiteral("Trebuie sa selectati deviza"),
                                       platform::kMsgExclamation,
                                       CostCentreLedgerRefusal::Box::Program,
                                       {}};
    return std::nullopt;
}

CostCentreLedgerSettings costCentreLedgerSettings(const CostCentreLedgerRequest& request) {
    CostCentreLedgerSettings settings;
    settings.context = costCentreLedgerContext(request);
    settings.firstAccount = entryCode(request.firstAccount);
    settings.lastAccount = entryCode(request.lastAccount);
    settings.firstCentre = entryCode(request.firstCentre);
    settings.lastCentre = entryCode(request.lastCentre);
    settings.start = request.start;
    settings.end = request.end;
    // The queries filter on the first three characters, while the context line takes the text
    // before the hyphen; "EUR-Euro" gives "EUR" both ways. Left empty, the code makes the queries
    // sum the lei columns and add no currency condition.
    if (currencyChosen(request)) settings.currencyCode = request.currency.left(3);
    settings.cumulative = request.cumulative;
    settings.periodTotals = request.periodTotals;
    settings.markedLines = request.markedLines;
    settings.accountDetails = request.accountDetails;
    settings.fontSize = fontSize(request.fontSize);
    return settings;
}

QString ShowCC(const CostCentreLedgerRequest& request, const QDateTime& now,
               const std::function<void()>& betweenStatements) {
    try {
        if (const auto refused = boundsRefusal(request)) {
            show(*refused);
            return refused->focus;
        }
        // Building the settings can throw, so a bad font size ends the run here, before wrong
        // dates are looked at.
        const CostCentreLedgerSettings settings = costCentreLedgerSettings(request);
        if (const auto refused = periodRefusal(request, now.date())) {
            show(*refused);
            return refused->focus;
        }
        const QString company = data::GetNumeFirma();
        std::optional<CostCentreLedgerRows> rows;
        {
            // The block ends the wait object's life with the read, before the preview opens, and
            // also when the read throws.
            const platform::WaitCursor wait;
            rows = readCostCentreLedger(settings, betweenStatements);
        }
        if (!rows) return {};  // reported by the data layer
        platform::report::ReportDefinition report =
            DataRep_CM_CC(settings, company, now, rows->totals);
        // The chapters are named from the outside in, matching the order of the groups in the
        // design. The dereference holds because a read without centres has already come back as
        // null.
        const platform::report::ReportData levels(*rows->centres,
                                                  {kAccountsChapter, kLinesChapter});
        platform::Dialogs::instance().preview(platform::report::reportPreview(
            platform::report::generate(report, levels), kCostCentreLedgerCaption,
            costCentreLedgerPage(), false));
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("ShowCC"), platform::ObjectKind::Form,
                                 QStringLiteral("frmRapCarteMare"));
    }
    // Reached after a preview and after a caught error alike, so the result does not tell the
    // caller which happened.
    return {};
}

}  // namespace ledger
