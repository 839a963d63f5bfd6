/*
 * Builds the texts shown when a reopening is refused: the check's message, the accounts or notes
 * behind it, and the steps that put it right. Whether to refuse is settled before these functions
 * are called, so none of them returns an empty text. Two work from rows handed to them, while
 * refuzDezechilibru and refuzMarcate query the journal for details the check did not keep. Lists
 * of rows pass through namedRows before they join the text.
 */
#include "closing/ReopeningRefusals.h"

#include <QStringList>
#include <set>
#include <tuple>

#include "closing/PartnerCode.h"
#include "closing/ReopeningChecks.h"
#include "closing/SharedChecks.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace closing {

namespace {

// The accounts of inAfaraNotei, as a condition on CONT.
const QString kInAfaraNoteiSql = QStringLiteral("substr(CONT, 1, 1) IN ('8', '9')");

}  // namespace

QString refuzSoldChelVen(const std::vector<AccountBalance>& open, const QDate& closingDate) {
    QStringList rows;
    for (const AccountBalance& a : open)
        rows << a.cont + QLatin1Char(' ') + platform::formatNumber(a.sold, 2);
    const QString date = platform::formatDate(closingDate);
    // arg fills the date into each literal before the rows are appended, so a percent sign in an
    // account is not read as a placeholder.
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
    // A note's lines as the check counts them, and whether it also books classes 8 and 9.
    const QString counted =
        QStringLiteral("total(CASE WHEN coalesce(%1, 0) THEN 0 ELSE DEBIT - CREDIT END)")
            .arg(kInAfaraNoteiSql);
    QStringList notes;
    bool offBalance = false;
    // Expense and revenue lines count here though `difference` leaves them out, since a note from
    // 607 to 371 balances only with both. A note with 100 on the credit of 401 and 100 on the
    // debit of 8031 sums to -100 and is listed, its fourth column 1; one booked wholly in classes
    // 8 and 9 sums to 0 and is dropped. The bound is the next day, so lines with a time on the
    // closing day are included.
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT NDI, substr(min(DATAINR), 1, 10), %1, max(coalesce(%2, 0)) "
                            "FROM Vu_LINII WHERE DATAINR < ? GROUP BY NDI HAVING %3 <> 0 "
                            "ORDER BY NDI")
                 .arg(counted, kInAfaraNoteiSql, platform::laBanSql(counted)),
             {closingDate.addDays(1)});
         !r.eof(); r.moveNext()) {
        notes << QStringLiteral("Nota %1 din %2: %3")
                     .arg(r.value(0).textOrEmpty(), platform::formatDate(r.value(1).toDate()),
                          platform::formatNumber(r.value(2).toDouble(), 2));
        offBalance = offBalance || r.value(3).toInt() != 0;
    }
    // Can be empty: differences that round to 0 in each note may still add up over the whole
    // journal.
    if (!notes.isEmpty())
        text << QStringLiteral("Note dezechilibrate (Debit - Credit):")
             << namedRows(notes, QStringLiteral("note"));
    if (offBalance)
        text << QStringLiteral(
            "Conturile din clasele 8 si 9 nu intra in nota de redeschidere: inregistrati-le doar "
            "intre ele, nu in corespondenta cu alte conturi.");
    text << QStringLiteral("Corectati inregistrarile dezechilibrate, apoi reluati redeschiderea.");
    return text.join(QLatin1Char('\n'));
}

QString refuzMarcate(platform::db::Connection& db, const QDate& closingDate) {
    // Read again because MarkedLines gives the verdict without the totals.
    const SettledTotals marked = settledTotals(db, closingDate);
    return kMarcateDezechilibrate +
           QStringLiteral(
               "\nInregistrari marcate pana la %1: Total Debit %2, Total Credit %3.\n"
               "Verificati marcarea sau debifati \"Preluare componenta solduri\", "
               "apoi reluati redeschiderea.")
               .arg(platform::formatDate(closingDate), platform::formatNumber(marked.debit, 2),
                    platform::formatNumber(marked.credit, 2));
}

QString refuzFaraTert(const std::vector<LinieDeschisa>& deschise) {
    // The set sorts by note number, date, document and account and merges repeats: three lines of
    // one note on the same account and document give one row.
    std::set<std::tuple<long, QDate, QString, QString>> note;
    QStringList conturi;
    for (const LinieDeschisa& l : deschise) {
        if (!withoutPartner(l.tert)) continue;
        note.emplace(l.ndi, l.dataInr, l.doc, l.cont);
        if (!conturi.contains(l.cont)) conturi << l.cont;
    }
    QStringList rows;
    for (const auto& [ndi, data, doc, cont] : note)
        rows << QStringLiteral("Nota %1 din %2, document %3: contul %4")
                    .arg(QString::number(ndi), platform::formatDate(data),
                         doc.trimmed().isEmpty() ? QStringLiteral("-") : doc.trimmed(), cont);
    // Needs at least one line without a partner; the verb is singular for one account and plural
    // otherwise.
    return (conturi.size() == 1 ? QStringLiteral("Contul %1 are")
                                : QStringLiteral("Conturile %1 au"))
               .arg(conturi.join(QStringLiteral(", "))) +
           QStringLiteral(
               " inregistrari fara tert. Redeschiderea cu preluare componenta solduri nu se poate "
               "efectua !\nNote cu linii fara tert:\n") +
           namedRows(rows, QStringLiteral("note")) +
           QStringLiteral(
               "\nAsociati tertul acestor linii in nota lor (in \"Inregistrari\": \"Transfer\" "
               "al notei, completati tertul, salvati nota) sau debifati \"Preluare componenta "
               "solduri\", apoi reluati redeschiderea.");
}

}  // namespace closing
