/*
 * Builds the text of one SELECT and the values bound to it, without running it. The inner query
 * sums the opening note's lines by partner and reference; the outer one adds the partner's name
 * and fiscal code and works out the base from the two sums.
 */
#include "vat/journals/CarriedDocuments.h"

#include "data/JournalTotals.h"
#include "data/OpenLines.h"
#include "platform/Rounding.h"

namespace vat {

InterogareSql documenteReportate(const CerereJurnal& c) {
    const bool cumparari = c.parte == Parte::Cumparari;
    const ConturiCheie& k = c.conturi;
    ParametriSql p;
    // Each helper binds its values in p and returns the condition naming them. This one and the
    // VAT condition are each used twice, in a sum and in the WHERE.
    const QString partener = cumparari
                                 ? incepeCuOricare(p, QStringLiteral("l.CONT"),
                                                   {k.furnizori.left(2), k.furnizoriImobilizari})
                                 : incepeCu(p, QStringLiteral("l.CONT"), k.clienti.left(2));
    const QString tva = incepeCu(p, QStringLiteral("l.CONT"), k.tvaNeexigibila);
    const QString de = p.leaga(c.inceputExercitiu);
    // The range is half open: for a year starting on 1 January it takes that day up to, but not
    // including, 2 January, whatever the time of day.
    const QString panaLa = p.leaga(c.inceputExercitiu.addDays(1));
    const QString total =
        QStringLiteral("sum(CASE WHEN %1 THEN l.DEBIT - l.CREDIT ELSE 0 END)").arg(partener);
    // Purchases' totals and VAT stand negative, as documenteCumparare gives them.
    const QString laParte = cumparari ? QStringLiteral("< 0") : QStringLiteral("> 0");
    // For a purchase of 119 with 19 VAT the sums are -119 and -19, and 119 - 19 gives a base of
    // 100; the same sale gives 119 - 19 = 100.
    const QString baza =
        cumparari ? QStringLiteral("-k.TotalDoc + k.TVA") : QStringLiteral("k.TotalDoc - k.TVA");
    const QString coloane =
        cumparari ? QStringLiteral(
                        "0 AS TVANeEx, NULL AS BITVANeex, 0 AS CSTVA, 0 AS TVANed, 0 AS Importat,"
                        " 0 AS TaxareInversa")
                  : QStringLiteral(
                        "0 AS ScuDD, 0 AS Export, 0 AS SfaraDD, 0 AS TVANeex, NULL AS BITVANeex,"
                        " 0 AS ExportFaraDD");
    // A group with VAT lines alone totals 0 and is dropped by HAVING. All the pieces go in through
    // one arg() call, which does not search inserted text for further markers.
    const QString sql =
        QStringLiteral(
            "SELECT k.DataInr AS DataInr, k.Doc AS Doc, t.NUME AS Nume,"
            " t.CODFISCAL AS CodFiscal, k.Tert AS Tert, -1 AS IDF, k.NDI AS NDI,"
            " k.TotalDoc AS TotalDoc, k.TVA AS TVA, %1 AS BITVA, %2"
            " FROM (SELECT coalesce(min(d.DATADOC), min(l.DATAINR)) AS DataInr,"
            "  min(trim(l.MARCA)) AS Doc, l.TERT AS Tert, min(l.NDI) AS NDI, %3 AS TotalDoc,"
            "  sum(CASE WHEN %4 THEN l.CREDIT - l.DEBIT ELSE 0 END) AS TVA"
            "  FROM Vu_LINII l LEFT JOIN Vu_RedeschidereDocumente d ON d.NDI = l.NDI"
            "  AND d.NRLINIE = l.NRLINIE AND d.TERT = l.TERT"
            "  WHERE l.DATAINR >= %5 AND l.DATAINR < %6 AND %7 AND l.TVAINC <> 0"
            "  AND l.TERT IS NOT NULL AND (%8 OR %4)"
            "  GROUP BY l.TERT, %9 HAVING %10 %11) k LEFT JOIN Vu_TER t ON t.COD = k.Tert")
            .arg(baza, coloane, total, tva, de, panaLa, data::reopeningLineSql(), partener,
                 data::referintaGrup(QStringLiteral("l")),
                 platform::laBanSql(QStringLiteral("TotalDoc")), laParte);
    return {sql, p.valori()};
}

}  // namespace vat
