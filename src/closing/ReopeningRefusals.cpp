#include "closing/ReopeningRefusals.h"

#include <QStringList>

#include "closing/ReopeningChecks.h"
#include "closing/SharedChecks.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace closing {

namespace {

// At most this many accounts or notes are named in one message.
constexpr int kMostNamed = 20;

// `rows` one a line, the first kMostNamed of them, then how many more `what` there are.
QString namedRows(const QStringList& rows, const QString& what) {
    QStringList shown = rows.mid(0, kMostNamed);
    if (rows.size() > kMostNamed)
        shown << QStringLiteral("... si alte %1 %2").arg(rows.size() - kMostNamed).arg(what);
    return shown.join(QLatin1Char('\n'));
}

}  // namespace

QString refuzSoldChelVen(const std::vector<AccountBalance>& open, const QDate& closingDate) {
    QStringList rows;
    for (const AccountBalance& a : open)
        rows << a.cont + QLatin1Char(' ') + platform::formatNumber(a.sold, 2);
    const QString date = platform::formatDate(closingDate);
    return QStringLiteral(
               "Soldul conturilor de cheltuieli si venituri nu este 0 ! Validarea nu se poate "
               "efectua !\nSolduri la %1 (Debit - Credit):\n")
               .arg(date) +
           namedRows(rows, QStringLiteral("conturi")) +
           QStringLiteral(
               "\nInchideti-le cu \"Inchidere cheltuieli/venituri\" la %1, apoi "
               "reluati redeschiderea.")
               .arg(date);
}

QString refuzDezechilibru(platform::db::Connection& db, const QDate& closingDate,
                          double difference) {
    QStringList text{
        QStringLiteral("Total Debit <> Total Credit! Redeschiderea nu se poate efectua !"),
        QStringLiteral("Diferenta (Debit - Credit): %1.")
            .arg(platform::formatNumber(difference, 2))};
    QStringList notes;
    for (platform::db::Recordset r =
             db.query(QStringLiteral("SELECT NDI, substr(min(DATAINR), 1, 10), sum(DEBIT - CREDIT) "
                                     "FROM Vu_LINII WHERE DATAINR < ? GROUP BY NDI HAVING %1 <> 0 "
                                     "ORDER BY NDI")
                          .arg(platform::laBanSql(QStringLiteral("sum(DEBIT - CREDIT)"))),
                      {closingDate.addDays(1)});
         !r.eof(); r.moveNext())
        notes << QStringLiteral("Nota %1 din %2: %3")
                     .arg(r.value(0).textOrEmpty(), platform::formatDate(r.value(1).toDate()),
                          platform::formatNumber(r.value(2).toDouble(), 2));
    if (!notes.isEmpty())
        text << QStringLiteral("Note dezechilibrate (Debit - Credit):")
             << namedRows(notes, QStringLiteral("note"));
    text << QStringLiteral("Corectati inregistrarile dezechilibrate, apoi reluati redeschiderea.");
    return text.join(QLatin1Char('\n'));
}

QString refuzMarcate(platform::db::Connection& db, const QDate& closingDate) {
    const SettledTotals marked = settledTotals(db, closingDate);
    return kMarcateDezechilibrate +
           QStringLiteral(
               "\nInregistrari marcate pana la %1: Total Debit %2, Total Credit %3.\n"
               "Verificati marcarea sau debifati \"Preluare componenta solduri\", "
               "apoi reluati redeschiderea.")
               .arg(platform::formatDate(closingDate), platform::formatNumber(marked.debit, 2),
                    platform::formatNumber(marked.credit, 2));
}

}  // namespace closing
