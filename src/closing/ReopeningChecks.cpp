#include "closing/ReopeningChecks.h"

#include <cmath>

#include "closing/AccountTurnovers.h"
#include "closing/SharedChecks.h"
#include "data/PostingChecks.h"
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
    if (marked.count == 0) return MarkedLines::NoneMarked;
    return std::fabs(marked.debit - marked.credit) <= kMarkedTolerance ? MarkedLines::Balanced
                                                                       : MarkedLines::Unbalanced;
}

QString refuzSolduri(platform::db::Connection& db, const QDate& closingDate,
                     const ResultClasses& classes) {
    const QString expense = QString::number(classes.expense);
    const QString revenue = QString::number(classes.revenue);
    bool otherLines = false;
    double total = 0;
    for (const AccountTurnover& account :
         accountTurnovers(db, QString(), std::nullopt, closingDate)) {
        const double balance = account.debit - account.credit;
        const QString kind = account.cont.left(1);
        if (kind == expense || kind == revenue) {
            if (platform::roundHalfEven(balance, 2) != 0)
                return QStringLiteral(
                    "Soldul conturilor de cheltuieli si venituri nu este 0 ! Validarea nu se poate "
                    "efectua !");
        } else {
            otherLines = true;
            total += balance;
        }
    }
    if (!otherLines)
        return QStringLiteral("Nu exista inregistrari! Redeschiderea nu se poate efectua !");
    if (platform::roundHalfEven(total, 1) != 0)
        return QStringLiteral("Total Debit <> Total Credit! Redeschiderea nu se poate efectua !");
    return QString();
}

std::optional<ReopeningMessage> refuzLaScriere(platform::db::Connection& db,
                                               const ReopeningRequest& request,
                                               const ResultClasses& classes) {
    QString refusal = data::closingDateRefusal(request.closingDate, data::readFinancialYear());
    if (refusal.isEmpty() && request.componentaSold &&
        marcateRedeschidere(db, request.closingDate) == MarkedLines::Unbalanced)
        return ReopeningMessage{kMarcateDezechilibrate, platform::kMsgOkOnly, QString()};
    if (refusal.isEmpty()) refusal = refuzSolduri(db, request.closingDate, classes);
    if (refusal.isEmpty()) return std::nullopt;
    return ReopeningMessage{refusal, platform::kMsgCritical, QString()};
}

}  // namespace closing
