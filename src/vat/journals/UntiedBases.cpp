#include "vat/journals/UntiedBases.h"

#include "platform/Rounding.h"
#include "vat/journals/NoteShapes.h"

namespace vat {

namespace {

// The VAT of `baza` at the rate `cota` is within half a ban of `tva` (to the ban): whichever way
// the invoice rounded a tie.
QString rotunjesteLa(const QString& baza, const QString& cota, const QString& tva) {
    return QStringLiteral("abs(round(%1 * %2, 6) - round(%3 * 100)) <= 0.5").arg(baza, cota, tva);
}

}  // namespace

QString bazeLibere(ParametriSql& p) {
    const QString legat = QStringLiteral(
        "EXISTS (SELECT 1 FROM Vu_LINII v WHERE v.NDI = +%1.NDI"
        " AND v.TVA_LINREF = +%1.TVA_LINREF AND v.CONT <> %1.CONT AND %2"
        " EXISTS (SELECT 1 FROM vu_COTE c WHERE c.CONT = v.CONT))");
    const QString document =
        QStringLiteral("PARTITION BY %1").arg(cheieDocument(QStringLiteral("x")));
    const QString grup = cheieDocument(QStringLiteral("v")) + QStringLiteral(", v.Cota, v.TvaBan");
    // Each untied VAT line (Tva not Null) and untied base line (Baza not Null) of the documents
    // with untied VAT, by the run's line (Rand), with its document's: the VAT of one rate
    // (UnaCota), the standard set of that VAT (StdDoc) and the sum of the base lines (Baze).
    const QString libere =
        QStringLiteral(
            "TvaLibera AS (SELECT t.* FROM Tva t WHERE t.Nedeductibila = 0 AND NOT %1),"
            " Libere AS (SELECT x.*, min(x.Cota) OVER w = max(x.Cota) OVER w AS UnaCota,"
            "  max(x.Std) OVER w AS StdDoc, sum(x.Baza) OVER w AS Baze"
            "  FROM (SELECT t.DOC AS DOC, t.DATAINR AS DATAINR, t.IDF AS IDF, t.NDI AS NDI,"
            "   t.Rand AS Rand, t.DEBIT AS Tva, %3 AS TvaBan, t.Cota AS Cota, t.Std AS Std,"
            "   t.Deductibila AS Deductibila, NULL AS Baza FROM TvaLibera t"
            "   UNION ALL SELECT %4, b.rowid, NULL, NULL, NULL, NULL, 0, b.DEBIT - b.CREDIT"
            "   FROM (SELECT DISTINCT DOC, DATAINR, IDF, NDI FROM TvaLibera) d"
            "   CROSS JOIN temp.%5 b ON b.DOC = d.DOC AND b.DATAINR = d.DATAINR"
            "   AND b.NDI = d.NDI AND ifnull(b.ID_Formula, -1) = d.IDF WHERE %6 AND NOT %2) x"
            "  WINDOW w AS (%7)),")
            .arg(legat.arg(QStringLiteral("t"), QStringLiteral("NOT")),
                 legat.arg(QStringLiteral("b"), QString()),
                 platform::laBanSql(QStringLiteral("t.DEBIT")), cheieLinie(QStringLiteral("b")),
                 kLiniiRulare, contBaza(p, QStringLiteral("b.CONT")), document);
    // Several rates: each VAT line beside each base line whose amount at its rate gives it, the VAT
    // lines grouped by rate and amount. A group takes its candidates when they are as many as its
    // VAT lines (each line of one meets each of the other) and none is another group's; each line
    // of such a group is paired (Pereche, with the group's standard set).
    const QString perechi =
        QStringLiteral(
            " Potriviri AS (SELECT v.DOC AS DOC, v.DATAINR AS DATAINR, v.IDF AS IDF, v.NDI AS NDI,"
            "  v.Cota AS Cota, v.TvaBan AS TvaBan, v.Std AS Std, v.Rand AS RandTva,"
            "  b.Rand AS RandBaza, count(*) OVER (PARTITION BY %1, b.Rand) AS PeBaza,"
            "  count(*) OVER (PARTITION BY %1, v.Rand) AS PeTva,"
            "  min(v.Cota) OVER baza = max(v.Cota) OVER baza"
            "  AND min(v.TvaBan) OVER baza = max(v.TvaBan) OVER baza AS Unic"
            "  FROM Libere v JOIN Libere b ON %2"
            "  WHERE v.Tva IS NOT NULL AND b.Baza IS NOT NULL AND NOT v.UnaCota AND v.TvaBan <> 0"
            "  AND %3 WINDOW baza AS (PARTITION BY b.Rand)),"
            " Acceptate AS (SELECT p.*, min(p.PeBaza = p.PeTva AND p.Unic)"
            "  OVER (PARTITION BY %4, p.Cota, p.TvaBan) AS Acceptat FROM Potriviri p),"
            " Pereche AS (SELECT CASE WHEN k.Tva THEN a.RandTva ELSE a.RandBaza END AS Rand,"
            "  max(a.Std) AS Std FROM Acceptate a CROSS JOIN (SELECT 0 AS Tva UNION ALL SELECT 1) k"
            "  WHERE a.Acceptat GROUP BY 1),")
            .arg(grup, acelasiDocumentNota(QStringLiteral("v"), QStringLiteral("b")),
                 rotunjesteLa(QStringLiteral("b.Baza"), QStringLiteral("v.Cota"),
                              QStringLiteral("v.TvaBan")),
                 cheieDocument(QStringLiteral("p")));
    // What each document's lines left unpaired hold: the rate of their VAT when one (RestCota),
    // its standard set, that VAT and the base lines' sum.
    const auto ramas = [](const char* expresie) {
        return QStringLiteral("CASE WHEN x.StdPereche IS NULL THEN %1 END")
            .arg(QLatin1String(expresie));
    };
    // Each line's pair (StdPereche) read beside it by its Rand, sorted together: a join would read
    // every pair again for each line, the planner giving it no index. The documents of one rate
    // have neither pairs nor rest: their lines are not sorted.
    const QString stare =
        QStringLiteral(
            " Stare AS (SELECT l.*, NULL AS StdGasit, 0 AS DinPereche, NULL AS StdPereche,"
            "  NULL AS RestCota, NULL AS RestStd, NULL AS RestTva, NULL AS RestBaze FROM Libere l"
            "  WHERE l.UnaCota UNION ALL SELECT x.*, CASE WHEN min(%1) OVER w = max(%1) OVER w"
            "  THEN max(%1) OVER w END, max(%2) OVER w, sum(%3) OVER w, sum(%4) OVER w"
            "  FROM (SELECT u.*, max(u.StdGasit) OVER (PARTITION BY u.Rand) AS StdPereche"
            "  FROM (SELECT l.*, NULL AS StdGasit, 0 AS DinPereche FROM Libere l"
            "  WHERE NOT l.UnaCota UNION ALL SELECT NULL, NULL, NULL, NULL, p.Rand, NULL, NULL,"
            "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, p.Std, 1 FROM Pereche p) u) x"
            "  WHERE NOT x.DinPereche WINDOW w AS (%5)),")
            .arg(ramas("x.Cota"), ramas("x.Std"), ramas("x.Tva"), ramas("x.Baza"), document);
    // A base line is a base, and its VAT has no base of its rate (DinLinii): of one rate, when
    // the document's base lines sum to other than 0; of several, when paired or when the lines
    // left give the VAT left of one rate.
    const QString dinLinii =
        QStringLiteral(
            "CASE WHEN s.UnaCota THEN %1 <> 0 WHEN s.StdPereche IS NOT NULL THEN 1"
            " WHEN s.RestCota IS NOT NULL AND %2 <> 0 AND %3 THEN 1 ELSE 0 END")
            .arg(platform::laBanSql(QStringLiteral("coalesce(s.Baze, 0)")),
                 platform::laBanSql(QStringLiteral("coalesce(s.RestBaze, 0)")),
                 rotunjesteLa(QStringLiteral("s.RestBaze"), QStringLiteral("s.RestCota"),
                              platform::laBanSql(QStringLiteral("s.RestTva"))));
    const QString baze =
        QStringLiteral(
            " BazaLibera AS (SELECT x.DOC, x.DATAINR, x.IDF, x.NDI,"
            "  CASE WHEN x.Baza IS NULL THEN x.DinCota ELSE x.Baza END AS DEBIT, x.Std AS Std,"
            "  CASE WHEN x.Baza IS NULL AND x.Deductibila = 1 THEN x.DinCota ELSE 0 END"
            "  AS BazaCota"
            "  FROM (SELECT s.DOC, s.DATAINR, s.IDF, s.NDI, s.Baza, s.Deductibila, %1 AS DinCota,"
            "  CASE WHEN s.Baza IS NULL THEN s.Std WHEN s.UnaCota THEN s.StdDoc"
            "  ELSE coalesce(s.StdPereche, s.RestStd) END AS Std, %2 AS DinLinii FROM Stare s) x"
            "  WHERE CASE WHEN x.Baza IS NULL THEN NOT x.DinLinii ELSE x.DinLinii END)")
            .arg(platform::laBanSql(QStringLiteral("s.Tva * 100 / s.Cota")), dinLinii);
    return libere + perechi + stare + baze;
}

}  // namespace vat
