/*
 * Turns what the window holds into the settings of one run, or into a refusal with its message and
 * icon. The currency is checked first, then the account, then the period. An empty refusal means
 * that every setting has been filled in.
 */
#include "documents/cash/report/CashRegisterRequest.h"

#include "platform/Format.h"
#include "platform/MessageCodes.h"

namespace cash::report {

// "EUR-Euro" gives "EUR", while an entry that begins with "-" gives an empty code, which the
// account check below refuses.
QString codeBeforeDash(const QString& entry) { return entry.section(QLatin1Char('-'), 0, 0); }

QString emptyPeriodMessage(const QDate& start, const QDate& end) {
    return QStringLiteral("Nu exista inregistrari in perioada ") + platform::formatDate(start) +
           QStringLiteral(" - ") + platform::formatDate(end);
}

CashRegisterRun prepareCashRegister(const CashRegisterRequest& request) {
    CashRegisterRun run;
    CashRegisterSettings& s = run.settings;
    s.context = QStringLiteral("De la: ") + platform::formatDate(request.start) +
                QStringLiteral("   la: ") + platform::formatDate(request.end);
    if (request.currencyTicked) {
        if (request.currency.isEmpty()) {
            // Returning here leaves the account and the dates of the settings unset.
            run.refusal = QStringLiteral("Selectati va rog o valuta");
            run.icon = platform::kMsgExclamation;
            return run;
        }
        s.currency = codeBeforeDash(request.currency);
        s.context += QStringLiteral("    in Deviza ") + s.currency;
    } else {
        s.currency = QStringLiteral("LEI");
    }
    // The list's text decides: "LEI" as the clear box leaves it, or nothing, gives lei.
    s.inCurrency =
        request.currency.toUpper() != QLatin1String("LEI") && !request.currency.trimmed().isEmpty();
    s.account = codeBeforeDash(request.account);
    if (s.account.trimmed().isEmpty()) {
        run.refusal = QStringLiteral("Rog selectati un Cont");
        run.icon = platform::kMsgExclamation;
        return run;
    }
    s.start = request.start;
    s.end = request.end;
    // Unlike the two refusals above, this one comes after the settings are complete, so only the
    // refusal text tells such a run from a valid one.
    if (s.start > s.end) {
        run.refusal = QStringLiteral(
            "Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta");
        run.icon = platform::kMsgInformation;
    }
    return run;
}

}  // namespace cash::report
