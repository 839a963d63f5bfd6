/*
 * Turns the choices of the trial balance window into a checked query with its title and period
 * text, without touching widgets or the database. Choosing a kind yields the control texts; on
 * "Ok" the texts then in the controls become account bounds, then a refusal or a filled query. The
 * bounds belong to the caller and outlive a run, so an empty account text falls back on what was
 * left there, except that the synthetic kind resets them first. Look at the refusal before the
 * query, which a refused run leaves at its defaults.
 */
#include "reports/BalanceRequest.h"

#include <cmath>
#include <limits>

#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/Variant.h"

namespace reports {

namespace {

// Padding for upper bounds: codes are compared as texts and Z sorts after the digits and the other
// capitals, so "7" followed by these takes in 7, 70 and 7588 alike.
const QString kZ13 = QStringLiteral("ZZZZZZZZZZZZZ");
const QString kZ15 = QStringLiteral("ZZZZZZZZZZZZZZZ");

bool isPartnerKind(BalanceKind kind) {
    return kind != BalanceKind::Synthetic && kind != BalanceKind::Analytic;
}

QString kindTitle(BalanceKind kind) {
    switch (kind) {
        case BalanceKind::Synthetic:
            return QStringLiteral("BALANTA SINTETICA");
        case BalanceKind::Analytic:
            return QStringLiteral("BALANTA ANALITICA");
        case BalanceKind::Clients:
        case BalanceKind::Debtors:
            return QStringLiteral("BALANTA CLIENTI");
        case BalanceKind::Suppliers:
        case BalanceKind::Creditors:
            return QStringLiteral("BALANTA FURNIZORI");
    }
    return {};
}

}  // namespace

// Parses into a double so that a fraction is noticed and turned down instead of being cut off, and
// tests the range before the cast. "12" gives 12, "32767" still passes, "32768" and "3,5" give -1.
int groupingLength(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0;
    double n = 0;
    if (!platform::parseRomanianNumber(trimmed, &n) || n != std::floor(n) || n < 0 ||
        n > std::numeric_limits<qint16>::max())
        return -1;
    return static_cast<int>(n);
}

int tipBalanta(BalanceKind kind) {
    switch (kind) {
        case BalanceKind::Synthetic:
        case BalanceKind::Analytic:
            return 3;
        case BalanceKind::Clients:
            return 2;
        case BalanceKind::Suppliers:
            return 1;
        case BalanceKind::Debtors:
            return 4;
        case BalanceKind::Creditors:
            return 5;
    }
    return 3;
}

// Nothing is trimmed: "401-Furnizori" gives "401", and a text that starts with the dash gives an
// empty code.
QString codePart(const QString& entry) {
    const qsizetype dash = entry.indexOf(QLatin1Char('-'));
    return dash < 0 ? entry : entry.left(dash);
}

KindControls selectKind(BalanceKind kind, const PartnerRoots& roots, int longestAccount,
                        AccountBounds& bounds) {
    KindControls c;
    c.groupingText = QStringLiteral("3");
    const QString anyUpper = QLatin1Char('9') + kZ15 + QStringLiteral("-End Cont");
    switch (kind) {
        case BalanceKind::Synthetic:
            c.lowerText = QStringLiteral("0-Start Cont");
            c.upperText = QLatin1Char('7') + kZ13 + QStringLiteral("-End Cont");
            c.sortEnabled = true;
            break;
        case BalanceKind::Analytic:
            c.lowerText = QStringLiteral("0-Start cont");
            c.upperText = anyUpper;
            c.lowerEnabled = c.upperEnabled = true;
            c.lowerHighlighted = c.upperHighlighted = true;
            c.groupingText = QString::number(longestAccount);
            c.groupingEnabled = true;
            break;
        case BalanceKind::Clients:
        case BalanceKind::Suppliers:
            c.lowerText = kind == BalanceKind::Clients ? roots.clients : roots.suppliers;
            c.upperText = anyUpper;
            c.lowerEnabled = true;
            c.lowerHighlighted = true;
            c.upperHighlighted = kind == BalanceKind::Clients;
            // Clients and suppliers alone move the kept bound here; for the other kinds `bounds`
            // stays as it was until prepareBalance reads the account texts.
            bounds.lower = codePart(c.lowerText);
            break;
        case BalanceKind::Debtors:
        case BalanceKind::Creditors: {
            const QString& root = kind == BalanceKind::Debtors ? roots.debtors : roots.creditors;
            // A root of "461" gives "461-Start" and "461ZZZZZZZZZZZZZ-End"; codePart later cuts
            // the first back to "461".
            c.lowerText = root + QStringLiteral("-Start");
            c.upperText = root + kZ13 + QStringLiteral("-End");
            break;
        }
    }
    return c;
}

QString groupingLengthRefusal(const QString& text) {
    return groupingLength(text) < 0 ? QStringLiteral("Trebuie sa introduceti o valoare numerica")
                                    : QString();
}

BalanceRun prepareBalance(const BalanceRequest& request, AccountBounds& bounds) {
    BalanceRun run;
    const BalanceKind kind = request.kind;
    run.tipBalanta = tipBalanta(kind);
    run.synthetic = kind == BalanceKind::Synthetic;
    run.sortByAccount = run.synthetic && request.sortByAccount;
    run.columns = request.eightColumns ? 2 : 1;

    run.period = QStringLiteral("De la: ") + platform::formatDate(request.start) +
                 QStringLiteral(" pana la: ") + platform::formatDate(request.end);
    if (request.currencyTicked && !request.currencyText.isEmpty())
        run.period += QStringLiteral(" in Deviza ") + codePart(request.currencyText);

    if (run.synthetic) {
        bounds.lower = QStringLiteral("0-Start cont");
        bounds.upper = QLatin1Char('9') + kZ15 + QStringLiteral("-End cont");
    }
    // The bounds are stored before the checks below, so even a refused request leaves its account
    // texts behind for the next run.
    if (!request.lowerText.isEmpty()) bounds.lower = codePart(request.lowerText);
    if (!request.upperText.isEmpty()) bounds.upper = codePart(request.upperText);

    run.title = kindTitle(kind);
    if (kind == BalanceKind::Clients || kind == BalanceKind::Suppliers)
        run.title += QStringLiteral(" Contul ") + bounds.lower;

    // The comparison goes character by character, not by value: "5121" up to "6" is accepted,
    // while "401" up to "1012" is refused.
    if (kind == BalanceKind::Analytic && bounds.lower > bounds.upper) {
        run.refusal = QStringLiteral(
            "Limita superioara conturi trebuie sa fie cel putin egala cu cea inferioara");
        run.refusalBox = BalanceRun::Box::System;
        return run;
    }
    if (request.start > request.end) {
        run.refusal = QStringLiteral(
            "Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta");
        return run;
    }
    // The typed length counts for the analytic kind alone, so a bad text there cannot refuse
    // another kind; an empty text gives 0 and passes.
    const int n = kind == BalanceKind::Analytic ? groupingLength(request.groupingLength) : 3;
    if (n < 0) {
        run.refusal = groupingLengthRefusal(request.groupingLength);
        run.refusalButtons = platform::kMsgExclamation;
        return run;
    }

    BalanceQuery& q = run.query;
    q.partners = isPartnerKind(kind);
    q.openingBalances = request.openingBalances;
    // The query follows the currency text alone; the tick only adds to the period line above.
    // "EUR-Euro" is bound as "EUR", and an empty text, not being "LEI", asks for an empty currency
    // code.
    q.inCurrency = request.currencyText != QStringLiteral("LEI");
    if (q.inCurrency) q.currency = request.currencyText.left(3);
    q.costCentre = request.costCentre;
    if (q.partners) {
        q.root = bounds.lower;
    } else {
        q.lowerAccount = bounds.lower;
        q.upperAccount = bounds.upper;
    }
    q.groupingLength = n;
    q.start = request.start;
    q.end = request.end;
    return run;
}

QString emptyBalanceMessage(const QDate& start, const QDate& end) {
    return QStringLiteral("Nu exista inregistrari in perioada ") + platform::formatDate(start) +
           QStringLiteral(" - ") + platform::formatDate(end);
}

}  // namespace reports
