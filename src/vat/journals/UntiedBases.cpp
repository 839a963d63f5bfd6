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

// The same document as the row under `a`, among the rows under `b` of a CTE.
QString inAcelasi(const QString& cte, const QString& b, const QString& a,
                  const QString& conditie = QString()) {
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 %2 WHERE %3%4)")
        .arg(cte, b, acelasiDocumentNota(b, a),
             conditie.isEmpty() ? QString() : QStringLiteral(" AND ") + conditie);
}

}  // namespace

QString bazeLibere(ParametriSql& p) {
    const QString legat = QStringLiteral(
        "EXISTS (SELECT 1 FROM Vu_LINII v WHERE v.NDI = +%1.NDI"
        " AND v.TVA_LINREF = +%1.TVA_LINREF AND v.CONT <> %1.CONT AND %2"
        " EXISTS (SELECT 1 FROM vu_COTE c WHERE c.CONT = v.CONT))");
    const QString baza = contBaza(p, QStringLiteral("b.CONT"));
    const QString d = QStringLiteral("d");
    const QString tvaBan = platform::laBanSql(QStringLiteral("t.DEBIT"));
    // One rate: the lines summed (DinLinii), or the VAT at its rate.
    const QString cotaUnica =
        QStringLiteral(
            "TvaLibera AS (SELECT t.* FROM Tva t WHERE t.Nedeductibila = 0 AND NOT %1),"
            " LiniiLibere AS (SELECT %3, b.rowid AS Rand, b.DEBIT - b.CREDIT AS Suma"
            "  FROM (SELECT DISTINCT DOC, DATAINR, IDF, NDI FROM TvaLibera) d"
            "  CROSS JOIN temp.%4 b ON b.DOC = d.DOC AND b.DATAINR = d.DATAINR"
            "  AND b.NDI = d.NDI AND ifnull(b.ID_Formula, -1) = d.IDF WHERE %5 AND NOT %2),"
            " SumaLibera AS (SELECT %6, sum(Suma) AS Baza FROM LiniiLibere d GROUP BY %6),"
            " CotaUnica AS (SELECT %6, max(Std) AS Std FROM TvaLibera d GROUP BY %6"
            "  HAVING count(DISTINCT Cota) = 1),"
            " DinLinii AS (SELECT u.* FROM CotaUnica u JOIN SumaLibera s ON %7 WHERE %8 <> 0)")
            .arg(legat.arg(QStringLiteral("t"), QStringLiteral("NOT")),
                 legat.arg(QStringLiteral("b"), QString()), coloaneCheie(QStringLiteral("b")),
                 kLiniiRulare, baza, cheieDocument(d),
                 acelasiDocumentNota(QStringLiteral("u"), QStringLiteral("s")),
                 platform::laBanSql(QStringLiteral("s.Baza")));
    // Several rates: the VAT lines grouped by rate and amount, each group's candidates the lines
    // whose amount at its rate gives it; a group takes its candidates when they are as many as its
    // VAT lines and no other group's. Those left of one rate (Rest) take the lines left
    // (Complement) when they give its VAT.
    const QString perechi =
        QStringLiteral(
            " GrupTva AS (SELECT %1, d.Cota AS Cota, max(d.Std) AS Std, %2 AS Tva,"
            "  count(*) AS Linii FROM TvaLibera d WHERE NOT %3 GROUP BY %1, d.Cota, %2),"
            " Candidati AS (SELECT %4, g.Cota AS Cota, g.Tva AS Tva, g.Std AS Std,"
            "  g.Linii AS Linii, l.Rand AS Rand, l.Suma AS Suma,"
            "  count(*) OVER (PARTITION BY l.Rand) AS Grupuri"
            "  FROM GrupTva g JOIN LiniiLibere l ON %5 WHERE g.Tva <> 0 AND %6),"
            " Perechi AS (SELECT %1, Cota, Tva FROM Candidati d GROUP BY %1, Cota, Tva"
            "  HAVING count(*) = max(Linii) AND max(Grupuri) = 1),"
            " LiniiPerechi AS (SELECT c.* FROM Candidati c JOIN Perechi u ON %7),"
            " Rest AS (SELECT %8, max(t.Cota) AS Cota, max(t.Std) AS Std, %9 AS Tva"
            "  FROM TvaLibera t WHERE NOT %10 AND NOT %11 GROUP BY %8"
            "  HAVING count(DISTINCT t.Cota) = 1),"
            " LiniiRamase AS (SELECT l.* FROM LiniiLibere l WHERE NOT %12"
            "  AND l.Rand NOT IN (SELECT Rand FROM LiniiPerechi)),"
            " Complement AS (SELECT r.* FROM Rest r JOIN (SELECT %1, sum(Suma) AS Baza"
            "  FROM LiniiRamase d GROUP BY %1) s ON %13 WHERE %14 <> 0 AND %15),")
            .arg(cheieDocument(d), platform::laBanSql(QStringLiteral("d.DEBIT")),
                 inAcelasi(QStringLiteral("CotaUnica"), QStringLiteral("u"), d),
                 cheieDocument(QStringLiteral("g")),
                 acelasiDocumentNota(QStringLiteral("g"), QStringLiteral("l")),
                 rotunjesteLa(QStringLiteral("l.Suma"), QStringLiteral("g.Cota"),
                              QStringLiteral("g.Tva")),
                 acelasiDocumentNota(QStringLiteral("u"), QStringLiteral("c")) +
                     QStringLiteral(" AND u.Cota = c.Cota AND u.Tva = c.Tva"),
                 cheieDocument(QStringLiteral("t")),
                 platform::laBanSql(QStringLiteral("sum(t.DEBIT)")),
                 inAcelasi(QStringLiteral("CotaUnica"), QStringLiteral("u"), QStringLiteral("t")),
                 inAcelasi(QStringLiteral("Perechi"), QStringLiteral("u"), QStringLiteral("t"),
                           QStringLiteral("u.Cota = t.Cota AND u.Tva = ") + tvaBan),
                 inAcelasi(QStringLiteral("CotaUnica"), QStringLiteral("u"), QStringLiteral("l")),
                 acelasiDocumentNota(QStringLiteral("r"), QStringLiteral("s")),
                 platform::laBanSql(QStringLiteral("s.Baza")),
                 rotunjesteLa(QStringLiteral("s.Baza"), QStringLiteral("r.Cota"),
                              QStringLiteral("r.Tva")));
    // Every base: the lines taken, then the VAT lines left at their rate.
    const QString baze =
        QStringLiteral(
            " BazaDinCota AS (SELECT %1, %2 AS Baza, t.Std AS Std, t.Import AS Import"
            "  FROM TvaLibera t WHERE NOT %3 AND NOT %4 AND NOT %5),"
            " BazaLibera AS (SELECT %6, l.Suma AS DEBIT, u.Std AS Std FROM LiniiLibere l"
            "  JOIN DinLinii u ON %7"
            "  UNION ALL SELECT %8, c.Suma, c.Std FROM LiniiPerechi c"
            "  UNION ALL SELECT %6, l.Suma, r.Std FROM LiniiRamase l JOIN Complement r ON %9"
            "  UNION ALL SELECT %1, t.Baza, t.Std FROM BazaDinCota t)")
            .arg(cheieDocument(QStringLiteral("t")),
                 platform::laBanSql(QStringLiteral("t.DEBIT * 100 / t.Cota")),
                 inAcelasi(QStringLiteral("DinLinii"), QStringLiteral("u"), QStringLiteral("t")),
                 inAcelasi(QStringLiteral("Perechi"), QStringLiteral("u"), QStringLiteral("t"),
                           QStringLiteral("u.Cota = t.Cota AND u.Tva = ") + tvaBan),
                 inAcelasi(QStringLiteral("Complement"), QStringLiteral("u"), QStringLiteral("t")),
                 cheieDocument(QStringLiteral("l")),
                 acelasiDocumentNota(QStringLiteral("u"), QStringLiteral("l")),
                 cheieDocument(QStringLiteral("c")),
                 acelasiDocumentNota(QStringLiteral("r"), QStringLiteral("l")));
    return cotaUnica + QLatin1Char(',') + perechi + baze;
}

}  // namespace vat
