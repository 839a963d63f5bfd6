/*
 * Reads a company's figures back from its database file with SQL alone, without the ledger that
 * was planned in memory. Plain counts come first, then the partner with the most lines and the
 * sale with the most lines. Journals are matched through journalCode, so the queries follow the
 * codes it gives.
 */
#include "Ledger.h"
#include "MasterData.h"
#include "SyntheticCompany.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace bench {

namespace {

using platform::Variant;
using platform::db::Connection;

Variant journalOf(NoteKind kind) { return QString::fromLatin1(journalCode(kind, Currency::Lei)); }

}  // namespace

CompanySummary readSummary(const QString& path) {
    Connection db(path);
    CompanySummary summary;
    summary.accounts =
        static_cast<int>(db.scalar(QStringLiteral("SELECT count(*) FROM vu_PC")).toInt64());
    summary.partners =
        static_cast<int>(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_TER")).toInt64());
    {
        // An aggregate without GROUP BY gives one row even over an empty table, so the values are
        // read without testing for the end.
        auto rs = db.query(QStringLiteral(
            "SELECT count(DISTINCT NDI), count(*), date(min(DATAINR)), date(max(DATAINR)) "
            "FROM Vu_LINII"));
        summary.notes = rs.value(0).toInt64();
        summary.lines = rs.value(1).toInt64();
        summary.firstDay = rs.value(2).toDate();
        summary.lastDay = rs.value(3).toDate();
    }
    // An invoice is one note in the journal of its kind, but for the notes typed there in
    // "Diverse".
    summary.invoices =
        db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII WHERE JURNAL IN "
                                 "(?, ?, ?, ?, ?) AND PROV IS NULL"),
                  {journalOf(NoteKind::Sale), journalOf(NoteKind::Purchase),
                   journalOf(NoteKind::Export), journalOf(NoteKind::Import),
                   journalOf(NoteKind::ReverseChargeSale)})
            .toInt64();
    // A settled group is counted once however many lines it has: an invoice line and two payments
    // marked 'A' with the same reference, partner and account make one.
    summary.settled = db.scalar(QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT MARCA, TERT, "
                                               "CONT FROM Vu_LINII WHERE LITM = 'A') AS settled"))
                          .toInt64();
    {
        // The inner query picks a single partner before the join looks up the name; of partners
        // with equal counts the lowest code wins.
        auto rs = db.query(QStringLiteral(
            "SELECT b.TERT, b.n, t.NUME FROM (SELECT TERT, count(*) AS n FROM Vu_LINII WHERE "
            "TERT IS NOT NULL GROUP BY TERT ORDER BY n DESC, TERT LIMIT 1) AS b "
            "JOIN Vu_TER t ON t.COD = b.TERT"));
        // Without a line that has a partner there is no row, and the three fields keep their
        // initial values.
        if (!rs.eof()) {
            summary.busyPartner = static_cast<int>(rs.value(0).toInt64());
            summary.busyPartnerLines = rs.value(1).toInt64();
            summary.busyPartnerName = rs.value(2).toText();
        }
    }
    // Sales in lei, under the reverse charge too, are numbered in one series, so a reference
    // names one document; its lines are the invoice's and its payments'. Of equal ones the first
    // made has the lowest number.
    const Variant sales = journalOf(NoteKind::Sale);
    const Variant reverseCharge = journalOf(NoteKind::ReverseChargeSale);
    // The subquery finds the references in the sales journals, while the outer count takes their
    // lines from every journal, which brings in the payments. Lines without a reference never
    // match IN.
    auto rs = db.query(QStringLiteral("SELECT MARCA, count(*) AS n FROM Vu_LINII WHERE MARCA IN "
                                      "(SELECT MARCA FROM Vu_LINII WHERE JURNAL IN (?, ?)) "
                                      "GROUP BY MARCA ORDER BY n DESC, MARCA LIMIT 1"),
                       {sales, reverseCharge});
    if (!rs.eof()) {
        summary.document = rs.value(0).toText();
        summary.documentLines = rs.value(1).toInt64();
        // The grouping by reference yields no partner, so it is asked for here, from a line of the
        // sale itself that has one. This needs summary.document to be set already.
        summary.documentPartner = static_cast<int>(
            db.scalar(QStringLiteral("SELECT TERT FROM Vu_LINII WHERE MARCA = ? AND JURNAL IN "
                                     "(?, ?) AND TERT IS NOT NULL LIMIT 1"),
                      {summary.document, sales, reverseCharge})
                .toInt64());
    }
    return summary;
}

}  // namespace bench
