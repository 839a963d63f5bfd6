/*
 * Reduces a VAT journal work table to one entry per partner name and code, with ordinary and
 * reverse-charge rows summed apart. The layout of the user's last run picks which set of SQL
 * expressions applies; an inner SELECT turns each row into a reverse-charge flag, a base and a VAT
 * amount, and the outer one groups and sums them. Table and column expressions are spliced into
 * the SQL text, so they must be constants of the program, while the user and the dates are bound
 * as parameters.
 */
#include "vat/declarations/D394Journal.h"

#include <QStringList>

#include "platform/Rounding.h"
#include "platform/db/Recordset.h"

namespace vat::declarations {

namespace {

// The sums of the layout the user's journal was last built in.
const SumeD394& sumeMacheta(platform::db::Connection& db, const JurnalD394& j,
                            const QString& utilizator) {
    // The same column number holds different amounts in the two layouts, so the choice must follow
    // the recorded run. No run, or another layout, falls back to 2007; scrieD394 has such cases
    // refused by refuzJurnaleD394 beforehand.
    const auto rulare = data::rulareJurnal(db, utilizator, j.jurnal);
    return rulare && rulare->macheta == data::MachetaJurnal::Omf1372 ? j.omf1372 : j.model2007;
}

QString cuTva(const char* coloane) {
    // Columns are tested one by one, not as a sum, so a row with 5 in COL7 and -5 in COL9 still
    // counts as carrying VAT. The conditions are joined by OR, so the query must keep them in
    // parentheses beside its ANDs.
    QStringList conditii;
    for (const QString& c : QString::fromLatin1(coloane).split(QLatin1Char(' ')))
        conditii << platform::laBanSql(c) + QStringLiteral(" <> 0");
    return conditii.join(QStringLiteral(" OR "));
}

}  // namespace

std::vector<GrupJurnalD394> grupuriJurnalD394(platform::db::Connection& db, const JurnalD394& j,
                                              const QString& utilizator, const QDate& de,
                                              const QDate& la) {
    const SumeD394& s = sumeMacheta(db, j, utilizator);
    // An import, its VAT paid at customs, is declared by no partner.
    const QString faraImport =
        j.jurnal == data::JurnalTva::Cumparari ? QStringLiteral(" AND IMPORTAT = 0") : QString();
    // Each kind's row count with a code, row count, base and VAT.
    QStringList sume;
    // The order "0", "1" fixes the result columns: 2 to 5 for ordinary rows, 6 to 9 for reverse
    // charge, after the name and code. total() gives 0 where a kind has no rows; sum() would give
    // Null.
    for (const char* inversa : {"0", "1"})
        sume << QStringLiteral(
                    "count(CASE WHEN INVERSA = %1 THEN CODF END),"
                    " count(CASE WHEN INVERSA = %1 THEN 1 END),"
                    " total(CASE WHEN INVERSA = %1 THEN BAZA END),"
                    " total(CASE WHEN INVERSA = %1 THEN TVA END)")
                    .arg(QLatin1String(inversa));
    std::vector<GrupJurnalD394> g;
    // The end is the day after `la`, exclusive, so a row dated on the last day with a time of
    // 15:30 is still taken. min() in binary order makes the spelling shown for a group independent
    // of row order.
    for (platform::db::Recordset rs = db.query(
             QStringLiteral("SELECT min(NUME COLLATE BINARY), min(CODF COLLATE BINARY), %1"
                            " FROM (SELECT NUME, CODF, %3 <> 0 AS INVERSA, %4 AS BAZA, %5 AS TVA"
                            " FROM %2 WHERE UTILIZATOR = ? AND DATA >= ? AND DATA < ? AND (%6)%7)"
                            " GROUP BY NUME COLLATE RO_NOCASE, CODF COLLATE NOCASE"
                            " ORDER BY NUME COLLATE RO_NOCASE, CODF COLLATE NOCASE")
                 .arg(sume.join(QStringLiteral(", ")), QLatin1String(j.tabel),
                      platform::laBanSql(QLatin1String(s.taxare)), QLatin1String(s.baza),
                      QLatin1String(s.tva), cuTva(s.cuTva), faraImport),
             {utilizator, de, la.addDays(1)});
         !rs.eof(); rs.moveNext()) {
        const auto operatii = [&rs](int i) {
            return OperatiiD394{rs.value(i).toInt64(), rs.value(i + 1).toInt64(),
                                rs.value(i + 2).toDouble(), rs.value(i + 3).toDouble()};
        };
        g.push_back({rs.value(0), rs.value(1), operatii(2), operatii(6)});
    }
    return g;
}

}  // namespace vat::declarations
