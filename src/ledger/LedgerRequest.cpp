/*
 * Holds the decisions of the request window without touching a widget. kindControls() says what
 * choosing a kind puts into the controls, and prepareLedger() turns the controls' state into
 * either a refusal text or the settings of the report and the query. List texts have the form
 * "code-description", and the code before the dash is what gets compared and queried. No state is
 * kept between calls, and the current date comes in as an argument.
 */
#include "ledger/LedgerRequest.h"

#include "ledger/CostCentreLedger.h"
#include "platform/Format.h"
#include "platform/Variant.h"

namespace ledger {

namespace {

const QString kAnyLower = QStringLiteral("0-Start cont");
const QString kClassOneLower = QStringLiteral("1-Start cont");
// The Zs make the bound sort after ordinary account codes that start with 9 in a plain text
// comparison.
const QString kAnyUpper = QStringLiteral("9ZZZZZZZZZZZZZZZ-End cont");
const QString kNoCostCentre = QStringLiteral("0_Nu exista inregistrari !");

// A clients' account "4111" gives "41". Any kind but Clients takes the suppliers' account, so
// callers check the kind first.
QString partnerRoot(LedgerKind kind, const PartnerAccounts& accounts) {
    return (kind == LedgerKind::Clients ? accounts.clients : accounts.suppliers).left(2);
}

// Takes codes, not whole list texts: Partial with 401 and 462 gives "CARTE MARE PARTIALA", a line
// break and "De la contul 401 la contul 462". Global leaves the range out, and the last three
// kinds get an empty title.
QString title(LedgerKind kind, const QString& lower, const QString& upper, const QString& journal) {
    const QString crlf = QStringLiteral("\r\n");
    const QString range =
        QStringLiteral("De la contul ") + lower + QStringLiteral(" la contul ") + upper;
    switch (kind) {
        case LedgerKind::Clients:
            return QStringLiteral("CARTE MARE CLIENTI ") + crlf + QLatin1Char(' ') + range;
        case LedgerKind::Suppliers:
            return QStringLiteral("CARTE MARE FURNIZORI ") + crlf + range;
        case LedgerKind::Journal:
            return QStringLiteral("CARTE MARE PENTRU JURNALUL ") + journal + crlf +
                   QLatin1Char(' ') + range;
        case LedgerKind::Partial:
            return QStringLiteral("CARTE MARE PARTIALA ") + crlf + range;
        case LedgerKind::Global:
            return QStringLiteral("CARTE MARE GLOBALA ");
        case LedgerKind::Operation:
        case LedgerKind::CostCentres:
        case LedgerKind::CashFlow:
            break;
    }
    return {};
}

// The font size is set before the period is checked: error 13 for a text that is no number,
// 380 for one not above 0.
void checkFontSize(const QString& text) {
    // Only the check counts: the number is dropped and prepareLedger() passes the text on as
    // typed.
    if (platform::Variant(text).toDouble() <= 0)
        throw platform::Error(380, QStringLiteral("Invalid property value"));
}

}  // namespace

// Starts from the defaults, everything disabled and blank, and each case sets only what differs.
// Operation and CashFlow therefore leave both account texts empty.
KindControls kindControls(LedgerKind kind, const PartnerAccounts& accounts) {
    KindControls c;
    c.costCentresShown = kind == LedgerKind::CostCentres;
    switch (kind) {
        case LedgerKind::Global:
            c.lowerText = kAnyLower;
            c.upperText = kAnyUpper;
            c.journalCleared = true;
            break;
        case LedgerKind::Partial:
            c.lowerText = kClassOneLower;
            c.upperText = kAnyUpper;
            c.accountsEnabled = c.journalEnabled = true;
            c.journalCleared = true;
            break;
        case LedgerKind::Journal:
            c.lowerText = kAnyLower;
            c.upperText = kAnyUpper;
            // journalCleared stays false, so a journal text already in the box survives the change
            // to this kind.
            c.accountsEnabled = c.journalEnabled = true;
            break;
        case LedgerKind::Clients:
        case LedgerKind::Suppliers: {
            const QString root = partnerRoot(kind, accounts);
            // With the root 41 the range runs from "41-Start cont" to 41 followed by Zs.
            c.lowerText = root + QStringLiteral("-Start cont");
            c.upperText = root + QStringLiteral("ZZZZZZZZZZZZZZ-End cont");
            c.journalCleared = true;
            break;
        }
        case LedgerKind::CostCentres:
            c.firstAndLastEntries = true;
            c.accountsEnabled = true;
            break;
        case LedgerKind::Operation:
        case LedgerKind::CashFlow:
            break;
    }
    return c;
}

QStringList costCentreEntries(QStringList filled) {
    // Only the first entry is tested, and the whole list is replaced by the one new entry. An
    // empty list comes back empty.
    if (!filled.isEmpty() && filled.front() == kNoCostCentre)
        return {QStringLiteral("0-Nu exista inregistrari !")};
    return filled;
}

// Callers must test `refusal` first: on a refusal the run is returned half filled, with the
// context line already set but the query untouched.
LedgerRun prepareLedger(const LedgerRequest& request, const QDate& today) {
    const LedgerKind kind = request.kind;
    LedgerRun run;
    LedgerReportSettings& report = run.report;
    report.context = QStringLiteral("De la: ") + platform::formatDate(request.start) +
                     QStringLiteral("   la: ") + platform::formatDate(request.end) +
                     (request.markedLines ? QStringLiteral("  Cu inregistrari marcate ")
                                          : QStringLiteral("  Fara inregistrari marcate "));
    // With the box clear the currency is LEI, whatever text the list shows.
    const QString currency =
        request.currencyTicked ? entryCode(request.currencyText) : QStringLiteral("LEI");
    if (request.currencyTicked && !request.currencyText.isEmpty())
        report.context += QStringLiteral(" in Deviza ") + currency;

    report.openingRow = request.cumulativeRow;
    report.periodRow = request.periodRow;

    // Kind 5's lists are locked on their defaults; an empty one counts as its default.
    const auto bound = [kind](const QString& text, const QString& fallback) {
        return entryCode(text.isEmpty() && kind == LedgerKind::Global ? fallback : text);
    };
    const QString lower = bound(request.lowerText, kAnyLower);
    const QString upper = bound(request.upperText, kAnyUpper);
    const bool range = kind == LedgerKind::Journal || kind == LedgerKind::Partial;
    // This compares text, not numbers: 411 to 5 is accepted because "4" sorts before "5", while 5
    // to 411 is refused.
    if (range && lower > upper) {
        run.refusal = QStringLiteral(
            "Limita superioara conturi trebuie sa fie cel putin egala cu cea inferioara");
        return run;
    }
    // Other kinds ignore the journal box, so a leftover text there cannot narrow their query.
    const QString journal = range ? entryCode(request.journalText) : QString();
    if (kind == LedgerKind::Journal && journal.isEmpty()) {
        run.refusal = QStringLiteral("Rog selectati un jurnal");
        return run;
    }
    checkFontSize(request.fontSize);
    report.fontSize = request.fontSize;
    // A period of one day passes, as does a start of today. The end may lie after today.
    if (request.start > request.end || request.start > today) {
        run.refusal = QStringLiteral(
            "Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta");
        return run;
    }

    report.issued = today;
    report.title = title(kind, lower, upper, journal);

    LedgerQueryRequest& q = run.query;
    q.currency = currency;
    q.markedLines = request.markedLines;
    q.start = request.start;
    q.end = request.end;
    // The partner kinds are selected by root alone. Their `lower` and `upper` go into the title
    // but not into the query.
    if (kind == LedgerKind::Clients || kind == LedgerKind::Suppliers) {
        q.family = LedgerFamily::Partners;
        q.root = partnerRoot(kind, request.partnerAccounts);
    } else {
        // A Partial ledger with a journal code is read by journal, and without one by accounts
        // only. Journal has been refused by now if its code is empty.
        q.family = journal.isEmpty() ? LedgerFamily::Accounts : LedgerFamily::AccountsInJournal;
        q.lower = lower;
        q.upper = upper;
        q.journal = journal;
    }
    return run;
}

QString emptyLedgerMessage(const QDate& start, const QDate& end) {
    return QStringLiteral("Nu exista inregistrari aferente perioadei ") +
           platform::formatDate(start) + QStringLiteral(" - ") + platform::formatDate(end);
}

QString ledgerErrorReport(const platform::Error& error) {
    // The handler and window names are fixed texts, so the report names them whichever call raised
    // the error.
    return platform::standardErrorReport(error, QStringLiteral("cmdCMOK_Click"),
                                         platform::ObjectKind::Form,
                                         QStringLiteral("frmRapCarteMare"));
}

}  // namespace ledger
