/*
 * Turns the dialog's choices into one SituationRun: either a refusal with its message and focus,
 * or a query together with the report's settings. prepareSituation drives it, checking the choices
 * first, then building the report's context text and finally one of two queries, by situationQuery
 * or followUpQuery, according to `detaliiMarca`. These two helpers do no checking of their own and
 * count on the checks having passed. The code here keeps no state between calls; what a run needs
 * travels in the arguments and the returned struct.
 */
#include "settlement/SituationRequest.h"

#include <QStringList>

#include "platform/Format.h"
#include "platform/MessageCodes.h"

namespace settlement {

namespace {

SituationRefusal refusal(const char* text, int icon, const QString& title = QString(),
                         const char* focus = "") {
    return {QString::fromLatin1(text), icon, title, QString::fromLatin1(focus)};
}

// The part of a list entry before its first "-"; error 5 when it has none.
QString codeBeforeDash(const QString& entry) {
    const int dash = entry.indexOf(QLatin1Char('-'));
    if (dash < 0) throw platform::Error(5, QStringLiteral("Invalid procedure call or argument"));
    // An entry "12-Vanzari" gives "12"; one that starts with the dash gives an empty code, not an
    // error.
    return entry.left(dash);
}

// The account roots of the run, by kind; "Toti" takes the suppliers' roots too, though they
// go unused.
QStringList rootsOf(const SituationChoices& c, const SituationAccounts& a) {
    // A root is the first three characters, so "4111" gives "411", and a shorter account is taken
    // whole.
    QStringList roots;
    if (c.kinds.clienti) roots << a.clients.left(3);
    if (c.kinds.furnizori || c.toti) roots << a.suppliers.left(3) << a.fixedAssetSuppliers.left(3);
    if (c.kinds.debitori) roots << a.debtors.left(3);
    if (c.kinds.creditori) roots << a.creditors.left(3);
    if (c.kinds.personal) roots << a.personnel.left(3);
    return roots;
}

// The kinds admitted with "Numai facturi neonorate": 'C', 'F' and 'M' for "Toti"; otherwise
// the ticked ones, 'M' and the empty kind.
QStringList kindsOf(const SituationChoices& c) {
    if (c.toti) return {QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("M")};
    QStringList kinds = {QStringLiteral("M")};
    if (c.kinds.clienti) kinds << QStringLiteral("C");
    if (c.kinds.furnizori) kinds << QStringLiteral("F");
    if (c.kinds.debitori) kinds << QStringLiteral("D");
    if (c.kinds.creditori) kinds << QStringLiteral("R");
    if (c.kinds.personal) kinds << QStringLiteral("P");
    kinds << QString();
    return kinds;
}

SituationQueryRequest situationQuery(const SituationChoices& c, const SituationAccounts& a,
                                     const std::optional<QString>& journal) {
    SituationQueryRequest q;
    q.allPartners = c.toti;
    q.roots = rootsOf(c, a);
    q.exchangeExpense = a.exchangeExpense;
    q.exchangeRevenue = a.exchangeRevenue;
    q.firstName = c.firstName;
    q.lastName = c.lastName;
    q.auxiliaryCode = c.auxiliaryCode;
    q.partnerCode = c.partnerCode;
    q.kinds = kindsOf(c);
    q.openOnly = c.openOnly;
    q.byIssueDate = c.byIssueDate;
    if (c.currencyTicked) {
        // "EUR-Euro" gives the code "EUR" and then the currency "EUR"; "RON" in any letter case is
        // passed as "LEI", while "LEI" itself leaves the currency unset. Without a dash the whole
        // text is the code.
        const int dash = c.currencyText.indexOf(QLatin1Char('-'));
        const QString code = dash < 0 ? c.currencyText : c.currencyText.left(dash);
        if (code.compare(QLatin1String("RON"), Qt::CaseInsensitive) == 0)
            q.currency = QStringLiteral("LEI");
        else if (code.compare(QLatin1String("LEI"), Qt::CaseInsensitive) != 0)
            q.currency = c.currencyText.left(3);
    }
    if (c.branchTicked) q.branch = c.branch;
    if (c.costCentreTicked) q.costCentre = c.costCentre;
    q.journal = journal;
    q.start = c.start;
    q.end = c.end;
    return q;
}

FollowUpRequest followUpQuery(const SituationChoices& c, const std::optional<QString>& journal) {
    FollowUpRequest q;
    // The follow-up states the date choice the other way round from situationQuery, hence the
    // negation.
    q.byDueDate = !c.byIssueDate;
    q.start = c.start;
    q.end = c.end;
    // One kind at most is passed: clients win when suppliers are ticked as well, and debtors,
    // creditors or personnel alone leave the kind unset, as "Toti" does.
    if (!c.toti) {
        if (c.kinds.clienti)
            q.kind = QStringLiteral("C");
        else if (c.kinds.furnizori)
            q.kind = QStringLiteral("F");
    }
    q.firstName = c.firstName;
    q.lastName = c.lastName;
    q.openOnly = c.openOnly;
    // Takes the first three characters as they stand, without situationQuery's handling of "RON"
    // and "LEI".
    if (c.currencyTicked) q.currency = c.currencyText.left(3);
    q.journal = journal;
    return q;
}

}  // namespace

QString GetListaTipuriTerti(const PartnerKinds& kinds) {
    QString list = QStringLiteral("'M'");
    if (kinds.clienti) list += QStringLiteral(",'C'");
    if (kinds.furnizori) list += QStringLiteral(",'F'");
    if (kinds.debitori) list += QStringLiteral(",'D'");
    if (kinds.creditori) list += QStringLiteral(",'R'");
    if (kinds.personal) list += QStringLiteral(",'P'");
    return list;
}

bool EsteTipRaportSelectat(bool toti, const PartnerKinds& k) {
    return toti || k.clienti || k.furnizori || k.debitori || k.creditori || k.personal;
}

SituationTitles situationTitles(const PartnerKinds& k) {
    if (k.clienti)
        return {QStringLiteral("SITUATIE CLIENTI"), QStringLiteral("Client"),
                QStringLiteral("TOTAL CLIENTI")};
    if (k.debitori)
        return {QStringLiteral("SITUATIE DEBITORI"), QStringLiteral("Debitor"),
                QStringLiteral("TOTAL DEBITORI")};
    if (k.furnizori)
        return {QStringLiteral("SITUATIE FURNIZORI"), QStringLiteral("Furnizor"),
                QStringLiteral("TOTAL FURNIZORI")};
    if (k.creditori)
        return {QStringLiteral("SITUATIE CREDITORI"), QStringLiteral("Creditor"),
                QStringLiteral("TOTAL CREDITORI")};
    if (k.personal)
        return {QStringLiteral("SITUATIE PERSOANE"), QStringLiteral("Dna/Dl "),
                QStringLiteral("TOTAL GENERAL ")};
    // The empty title is what applySituationRun tests to leave the design's captions alone.
    return {};
}

SituationRun prepareSituation(const SituationChoices& c, const SituationAccounts& accounts,
                              const QDate& today) {
    using namespace platform;
    SituationRun run;
    // Each refusal returns at once with the run half filled, so a caller must look at the refusal
    // before using the query or the report.
    if (!EsteTipRaportSelectat(c.toti, c.kinds)) {
        run.refusal = refusal("Va rog selectati tipul de raport detalii", kMsgInformation);
        return run;
    }
    if (c.costCentreTicked && c.costCentre.isEmpty()) {
        run.refusal =
            refusal("Va rog selectati centrul de cost", kMsgInformation, QString(), "cboCC");
        return run;
    }
    if (c.branchTicked && c.branch.isEmpty()) {
        run.refusal = refusal("Va rog introduceti cod sucursala", kMsgInformation, QString(),
                              "txtCodSucursala");
        return run;
    }
    SituationReportSettings& report = run.report;
    report.grandTotal = !c.toti;
    if (!c.toti) report.titles = situationTitles(c.kinds);
    // A start equal to the end passes, which allows a one-day period.
    if (c.start > c.end) {
        run.refusal =
            refusal("Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta",
                    kMsgInformation, kSituationTitle);
        return run;
    }
    report.context = QStringLiteral("De la: ") + formatDate(c.start) + QStringLiteral("   la: ") +
                     formatDate(c.end);
    if (c.currencyTicked) {
        if (c.currencyText.isEmpty()) {
            run.refusal =
                refusal("Selectati o valuta !", kMsgCritical, kSituationTitle, "cboCodDeviza");
            return run;
        }
        // Cuts the text at the dash for display: "EUR-Euro" adds " in Deviza EUR".
        const int dash = c.currencyText.indexOf(QLatin1Char('-'));
        report.context +=
            QStringLiteral(" in Deviza ") + (dash < 0 ? c.currencyText : c.currencyText.left(dash));
    }
    // Unset means the journal box is not ticked, which differs from a set but empty code, such as
    // the one "-x" yields.
    std::optional<QString> journal;
    if (c.journalTicked) {
        // A missing dash leaves this method as an exception, not as a refusal, so the caller needs
        // a catch for it.
        journal = codeBeforeDash(c.journalText);
        report.context += QStringLiteral(" Jurnal='") + *journal + QStringLiteral("' ");
    }
    report.details = !c.faraDetalii;
    report.issued = today;
    run.followUp = c.detaliiMarca;
    if (run.followUp) {
        run.followUpQuery = followUpQuery(c, journal);
        report.inCurrency = c.currencyTicked;
        // Replaces the context gathered above, so the journal goes into the follow-up's query but
        // does not appear in its heading.
        report.context = QStringLiteral("Data de la: ") + formatDate(c.start) +
                         QStringLiteral(" pana la: ") + formatDate(c.end);
        if (c.currencyTicked)
            report.context += QStringLiteral(" in deviza ") + c.currencyText.left(3);
    } else {
        run.query = situationQuery(c, accounts, journal);
        // Asked of the finished query, not of the tick, because situationQuery can leave the
        // currency unset although the box is ticked, as for "LEI".
        report.inCurrency = situationInCurrency(run.query);
    }
    return run;
}

QString emptySituationMessage(const QDate& start, const QDate& end) {
    return QStringLiteral("Nu exista inregistrari in perioada ") + platform::formatDate(start) +
           QStringLiteral(" - ") + platform::formatDate(end);
}

QString situationErrorReport(const platform::Error& error) {
    return QString::number(error.number()) + QStringLiteral(" - ") + error.description();
}

}  // namespace settlement
