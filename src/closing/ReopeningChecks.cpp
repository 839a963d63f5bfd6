/*
 * Decides whether a year may be reopened by adding up journal lines and comparing the sums with
 * small tolerances. An empty text, or no value, lets the reopening go on; a refusal is the message
 * to show, with details that come from the ReopeningRefusals functions. The single checks can run
 * before the write, and refuzLaScriere chains them again on the writing connection, stopping at
 * the first refusal.
 */
#include "closing/ReopeningChecks.h"

#include <cmath>

#include "closing/AccountTurnovers.h"
#include "closing/CarryForward.h"
#include "closing/ReopeningRefusals.h"
#include "closing/SharedChecks.h"
#include "data/PostingChecks.h"
#include "data/SessionRegistry.h"
#include "platform/MessageCodes.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"

namespace closing {

const QString kMarcateDezechilibrate = QStringLiteral(
    "Inregistrarile marcate sunt dezechilibrate. Redeschiderea cu componenta soldului nu se poate "
    "efectua");
const QString kFaraMarcate = QStringLiteral(
    "Nu exista inregistrari marcate. Sigur doriti REDESCHIDERE cu preluare componenta soldului ?");

namespace {

// The settled lines may be off by this much, in lei.
constexpr double kMarkedTolerance = 0.5;

}  // namespace

MarkedLines marcateRedeschidere(platform::db::Connection& db, const QDate& closingDate) {
    const SettledTotals marked = settledTotals(db, closingDate);
    // Tested first because zero totals would otherwise pass as Balanced. With lines present,
    // 1000.50 against 1000.00 is Balanced and 1000.51 is Unbalanced.
    if (marked.count == 0) return MarkedLines::NoneMarked;
    return std::fabs(marked.debit - marked.credit) <= kMarkedTolerance ? MarkedLines::Balanced
                                                                       : MarkedLines::Unbalanced;
}

QString refuzSolduri(platform::db::Connection& db, const QDate& closingDate,
                     const ResultClasses& classes) {
    const QString expense = QString::number(classes.expense);
    const QString revenue = QString::number(classes.revenue);
    std::vector<AccountBalance> open;
    bool otherLines = false;
    double total = 0;
    for (const AccountTurnover& account :
         accountTurnovers(db, QString(), std::nullopt, closingDate)) {
        const double balance = account.debit - account.credit;
        const QString kind = account.cont.left(1);
        if (kind == expense || kind == revenue) {
            // Each account is tested alone, so 10 left on one cannot be hidden by -10 on another.
            // Rounding drops the residue of summing doubles.
            if (platform::roundHalfEven(balance, 2) != 0) open.push_back({account.cont, balance});
        } else {
            // Set for the accounts of inAfaraNotei too: they count as entries but stay out of
            // `total`.
            otherLines = true;
            if (!inAfaraNotei(account.cont)) total += balance;
        }
    }
    if (!open.empty()) return refuzSoldChelVen(open, closingDate);
    if (!otherLines)
        return QStringLiteral("Nu exista inregistrari! Redeschiderea nu se poate efectua !");
    // A total of 0.04 rounds to 0.0 and passes, while 0.06 rounds to 0.1 and is refused.
    if (platform::roundHalfEven(total, 1) != 0) return refuzDezechilibru(db, closingDate, total);
    return QString();
}

QString refuzAltiUtilizatoriRedeschidere(const QString& path) {
    const QString others = data::refuzAltiUtilizatori(path);
    if (others.isEmpty()) return QString();
    return others + QStringLiteral(". Redeschiderea nu se poate efectua !");
}

std::optional<ReopeningMessage> refuzLaScriere(platform::db::Connection& db,
                                               const ReopeningRequest& request,
                                               const ResultClasses& classes) {
    QString refusal = refuzAltiUtilizatoriRedeschidere(db.path());
    if (refusal.isEmpty())
        refusal = data::closingDateRefusal(request.closingDate, data::readFinancialYear());
    // Returned on its own since it takes a plain OK box, while the other refusals share the
    // critical icon below.
    if (refusal.isEmpty() && request.componentaSold &&
        marcateRedeschidere(db, request.closingDate) == MarkedLines::Unbalanced)
        return ReopeningMessage{refuzMarcate(db, request.closingDate), platform::kMsgOkOnly,
                                QString()};
    if (refusal.isEmpty()) refusal = refuzSolduri(db, request.closingDate, classes);
    if (refusal.isEmpty()) return std::nullopt;
    return ReopeningMessage{refusal, platform::kMsgCritical, QString()};
}

}  // namespace closing
