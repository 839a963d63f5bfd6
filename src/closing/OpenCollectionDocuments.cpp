/*
 * Finds the partner items still open before a date whose notes carry pending VAT on the given
 * account, and works out the share of that VAT that is still open. One query does the selection
 * and the arithmetic, built from SQL fragments for the reference and the currency of an item. The
 * rows come back one per item and VAT account, and the closing loop folds them into one document
 * each.
 */
#include "closing/OpenCollectionDocuments.h"

#include "data/JournalTotals.h"
#include "data/OpenLines.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"

namespace closing {

QString referintaDocument() {
    return QStringLiteral("coalesce(nullif(trim(MARCA), ''), trim(DOC))");
}

// The first currency other than lei found in the group becomes the currency of all its lines. The
// test for 'LEI' sorts as 0 or 1, so lines in lei come last, and nullif turns them into NULL; a
// group with one EUR line and two in lei is EUR throughout, and one wholly in lei falls back to
// 'LEI'.
QString monedaArticol(const QString& moneda, const QString& articol) {
    return QStringLiteral(
               "coalesce(first_value(nullif(%1, 'LEI')) OVER (PARTITION BY %2 ORDER BY %1 = 'LEI', "
               "DATAINR, NDI, NRLINIE), 'LEI')")
        .arg(moneda, articol);
}

std::vector<DocumentLaIncasare> documenteLaIncasare(platform::db::Connection& db, const QDate& dupa,
                                                    const Conditie& parteneri,
                                                    const QString& contTva) {
    std::vector<DocumentLaIncasare> documente;
    if (contTva.trimmed().isEmpty()) return documente;
    const QString articol = QStringLiteral("CONT, TERT, MONEDA, CHEIE");
    // The same key expression serves the partner lines and the VAT lines, which lets the query
    // match the two by reference.
    const QString cheie = data::cheieReferintaSql(referintaDocument());
    // A partner line's item and amounts, its document's date kept by an earlier reopening; a
    // line in lei of a reference that holds a currency is of that currency's item.
    const QString linii =
        QStringLiteral(
            "SELECT NDI, CONT, TERT, %6 AS MONEDA, REF, CHEIE, LEI, DEV, DATA"
            " FROM (SELECT NDI, NRLINIE, DATAINR, CONT, TERT, %1 AS MONEDA, %2 AS REF, %5 AS CHEIE,"
            " DEBIT - CREDIT AS LEI, DEVDEBIT - DEVCREDIT AS DEV,"
            " COALESCE(CASE WHEN %3 THEN (SELECT d.DATADOC FROM Vu_RedeschidereDocumente d"
            " WHERE d.NDI = Vu_LINII.NDI AND d.NRLINIE = Vu_LINII.NRLINIE"
            " AND d.TERT = Vu_LINII.TERT) END, DATAINR) AS DATA"
            " FROM Vu_LINII WHERE DATAINR < ?1 AND TERT IS NOT NULL AND TERT <> 0 AND %4)")
            .arg(data::monedaLinie(), referintaDocument(), data::reopeningLineSql(), parteneri.sql,
                 cheie,
                 monedaArticol(QStringLiteral("MONEDA"), QStringLiteral("CONT, TERT, CHEIE")));
    // When a note holds a single partner item, all its VAT belongs to that item; with several,
    // only the VAT lines of the same partner and reference do. The VAT is then scaled by open
    // amount over total, capped at 1: a total of 1190 with VAT of -190 and 595 still open gives
    // -95. Items whose total rounds to 0, whose open amount has the opposite sign, or whose VAT
    // has the same sign as the total are dropped.
    const QString sql =
        QStringLiteral(
            "WITH Tva AS (SELECT NDI, CONT, TERT, %1 AS CHEIE, DEBIT - CREDIT AS SUMA"
            "  FROM Vu_LINII WHERE CONT LIKE ?2 ESCAPE '\\' AND DATAINR < ?1),"
            " Parteneri AS (%2),"
            " Doc AS (SELECT NDI, %3, min(REF) AS REF, min(DATA) AS DATA, sum(LEI) AS TOTAL,"
            "  count(*) OVER (PARTITION BY NDI) AS ARTICOLE FROM Parteneri"
            "  WHERE NDI IN (SELECT NDI FROM Tva) GROUP BY NDI, %3),"
            " Articol AS (SELECT %3, min(REF) AS REF, min(DATA) AS DATA, sum(TOTAL) AS TOTAL"
            "  FROM Doc GROUP BY %3),"
            " DocTva AS (SELECT d.CONT AS CONT, d.TERT AS TERT, d.MONEDA AS MONEDA,"
            "  d.CHEIE AS CHEIE, t.CONT AS CONTTVA, sum(t.SUMA) AS TVA FROM Doc d JOIN Tva t"
            "  ON t.NDI = d.NDI AND (d.ARTICOLE = 1 OR (t.TERT = d.TERT AND t.CHEIE = d.CHEIE))"
            "  GROUP BY d.CONT, d.TERT, d.MONEDA, d.CHEIE, t.CONT),"
            " Sold AS (SELECT %3, sum(LEI) AS LEI, sum(DEV) AS DEV FROM Parteneri"
            "  WHERE (%3) IN (SELECT %3 FROM Articol) GROUP BY %3)"
            " SELECT a.CONT, a.TERT, a.MONEDA, a.REF, a.DATA, s.LEI, s.DEV, t.CONTTVA,"
            "  t.TVA * min(1.0, s.LEI / a.TOTAL)"
            " FROM Articol a JOIN Sold s USING (%3) JOIN DocTva t USING (%3)"
            " WHERE %4 <> 0 AND s.LEI / a.TOTAL > 0 AND t.TVA * a.TOTAL < 0"
            " ORDER BY a.CONT, a.TERT, a.MONEDA, a.CHEIE, t.CONTTVA")
            .arg(cheie, linii, articol, platform::laBanSql(QStringLiteral("a.TOTAL")));
    // The order is fixed: the date is ?1, the account pattern ?2, and the values of the partner
    // condition follow.
    platform::db::Params params{dupa, data::tiparPrefix(contTva.trimmed())};
    params.insert(params.end(), parteneri.params.begin(), parteneri.params.end());
    for (platform::db::Recordset r = db.query(sql, params); !r.eof(); r.moveNext()) {
        const double tva = platform::laBan(r.value(8).toDouble());
        const QString referinta = r.value(3).toText();
        // Comparing with the last document is enough because the query orders the rows by item, so
        // those of one item are adjacent.
        if (documente.empty() || documente.back().cont != r.value(0).toText() ||
            documente.back().tert.toInt() != r.value(1).toInt() ||
            documente.back().cod != r.value(2).toText() ||
            documente.back().referinta.compare(referinta, Qt::CaseInsensitive) != 0)
            documente.push_back({r.value(0).toText(),
                                 r.value(1),
                                 r.value(2).toText(),
                                 referinta,
                                 r.value(4).toDate(),
                                 r.value(5).toDouble(),
                                 r.value(6).toDouble(),
                                 {}});
        // An item whose VAT rounds to 0 stays in the result, without an entry for that account.
        if (!platform::zeroLaBan(tva)) documente.back().tva.push_back({r.value(7).toText(), tva});
    }
    return documente;
}

}  // namespace closing
