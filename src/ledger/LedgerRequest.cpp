#include "ledger/LedgerRequest.h"

#include "platform/Format.h"

namespace ledger {

namespace {

const QString kAnyLower = QStringLiteral("0-Start cont");
const QString kClassOneLower = QStringLiteral("1-Start cont");
const QString kAnyUpper = QStringLiteral("9ZZZZZZZZZZZZZZZ-End cont");
const QString kNoCostCentre = QStringLiteral("0_Nu exista inregistrari !");

QString partnerRoot(LedgerKind kind, const PartnerAccounts& accounts) {
    return (kind == LedgerKind::Clients ? accounts.clients : accounts.suppliers).left(2);
}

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

// The report's font size: error 13 for a text that is no number, 380 for one not above 0.
double fontSize(const QString& text) {
    bool number = false;
    const double size =
        QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    if (!number) throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    if (size <= 0) throw platform::Error(380, QStringLiteral("Invalid property value"));
    return size;
}

}  // namespace

QString codePart(const QString& entry) {
    const qsizetype dash = entry.indexOf(QLatin1Char('-'));
    return dash < 0 ? entry : entry.left(dash);
}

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
            c.accountsEnabled = c.journalEnabled = true;
            break;
        case LedgerKind::Clients:
        case LedgerKind::Suppliers: {
            const QString root = partnerRoot(kind, accounts);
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
    if (!filled.isEmpty() && filled.front() == kNoCostCentre)
        return {QStringLiteral("0-Nu exista inregistrari !")};
    return filled;
}

QString LedgerSelection::member() const {
    QString name = family == LedgerFamily::Accounts            ? QStringLiteral("CM_CUMULI")
                   : family == LedgerFamily::AccountsInJournal ? QStringLiteral("CM_CONTJNL")
                                                               : QStringLiteral("CM_T");
    if (inCurrency) name += QStringLiteral("_VAL");
    if (unmarkedOnly) name += QStringLiteral("_NEM");
    return name;
}

bool clearsCumulativeRow(const QDate& start, const QDate& today) {
    return start == QDate(today.year(), 1, 1);
}

LedgerRun prepareLedger(const LedgerRequest& request, const QDate& today) {
    const LedgerKind kind = request.kind;
    LedgerRun run;
    run.context = QStringLiteral("De la: ") + platform::formatDate(request.start) +
                  QStringLiteral("   la: ") + platform::formatDate(request.end) +
                  (request.markedLines ? QStringLiteral("  Cu inregistrari marcate ")
                                       : QStringLiteral("  Fara inregistrari marcate "));
    const QString currency =
        request.currencyTicked ? codePart(request.currencyText) : QStringLiteral("LEI");
    if (request.currencyTicked && !request.currencyText.isEmpty())
        run.context += QStringLiteral(" in Deviza ") + currency;

    run.cumulativeRow = request.cumulativeRow && !clearsCumulativeRow(request.start, today);
    run.periodRow = request.periodRow;

    // Kind 5's lists are locked on their defaults; an empty one counts as its default.
    const auto bound = [kind](const QString& text, const QString& fallback) {
        return codePart(text.isEmpty() && kind == LedgerKind::Global ? fallback : text);
    };
    const QString lower = bound(request.lowerText, kAnyLower);
    const QString upper = bound(request.upperText, kAnyUpper);
    const bool range = kind == LedgerKind::Journal || kind == LedgerKind::Partial;
    if (range && lower > upper) {
        run.refusal = QStringLiteral(
            "Limita superioara conturi trebuie sa fie cel putin egala cu cea inferioara");
        return run;
    }
    const QString journal = range ? codePart(request.journalText) : QString();
    if (kind == LedgerKind::Journal && request.journalText.isEmpty()) {
        run.refusal = QStringLiteral("Rog selectati un jurnal");
        return run;
    }
    run.fontText = request.fontSize;
    run.fontSize = fontSize(request.fontSize);
    if (request.start > request.end || request.start > today) {
        run.refusal = QStringLiteral(
            "Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta");
        return run;
    }

    run.issued = QStringLiteral("La data de:  ") + platform::formatDate(today);
    run.title = title(kind, lower, upper, journal);

    LedgerSelection& s = run.selection;
    const QString code = currency.trimmed();
    s.inCurrency = !code.isEmpty() && code.toUpper() != QLatin1String("LEI");
    if (s.inCurrency) s.currency = currency;
    s.unmarkedOnly = !request.markedLines;
    s.start = request.start;
    s.end = request.end;
    if (kind == LedgerKind::Clients || kind == LedgerKind::Suppliers) {
        s.family = LedgerFamily::Partners;
        s.root = partnerRoot(kind, request.partnerAccounts);
    } else {
        s.family = journal.isEmpty() ? LedgerFamily::Accounts : LedgerFamily::AccountsInJournal;
        s.lower = lower;
        s.upper = upper;
        s.journal = journal;
    }
    return run;
}

QString emptyLedgerMessage(const QDate& start, const QDate& end) {
    return QStringLiteral("Nu exista inregistrari aferente perioadei ") +
           platform::formatDate(start) + QStringLiteral(" - ") + platform::formatDate(end);
}

QString ledgerErrorReport(const platform::Error& error) {
    return platform::standardErrorReport(error, QStringLiteral("cmdCMOK_Click"),
                                         platform::ObjectKind::Form,
                                         QStringLiteral("frmRapCarteMare"));
}

}  // namespace ledger
