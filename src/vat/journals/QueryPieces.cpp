#include "vat/journals/QueryPieces.h"

#include "data/OpenLines.h"

namespace vat {

QString ParametriSql::leaga(const platform::Variant& valoare) {
    valori_.push_back(valoare);
    return QStringLiteral("?%1").arg(valori_.size());
}

QString incepeCu(ParametriSql& p, const QString& coloana, const QString& radacina) {
    if (radacina.isEmpty()) return QStringLiteral("0");
    return QStringLiteral("%1 LIKE %2 ESCAPE '\\'")
        .arg(coloana, p.leaga(data::tiparPrefix(radacina)));
}

QString incepeCuOricare(ParametriSql& p, const QString& coloana, const QStringList& radacini) {
    QStringList conditii;
    for (const QString& radacina : radacini) conditii << incepeCu(p, coloana, radacina);
    return QLatin1Char('(') + conditii.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString cheieLinie(const QString& alias) {
    return QStringLiteral("%1.DOC, %1.DATAINR, ifnull(%1.ID_Formula, -1), %1.NDI").arg(alias);
}

QString coloaneCheie(const QString& alias) {
    return QStringLiteral(
               "%1.DOC AS DOC, %1.DATAINR AS DATAINR, ifnull(%1.ID_Formula, -1) AS IDF,"
               " %1.NDI AS NDI")
        .arg(alias);
}

QString cheieDocument(const QString& alias) {
    return QStringLiteral("%1.DOC, %1.DATAINR, %1.IDF, %1.NDI").arg(alias);
}

QString acelasiDocumentNota(const QString& a, const QString& b) {
    return QStringLiteral(
               "%1.DOC = %2.DOC AND %1.DATAINR = %2.DATAINR AND %1.IDF = %2.IDF"
               " AND %1.NDI = %2.NDI")
        .arg(a, b);
}

QString liniiJurnal(ParametriSql& p, const QString& alias, const QString& jurnal, const QDate& de,
                    const QDate& panaLa, const QString& documente) {
    // The CROSS JOIN keeps the documents first, each one's lines sought by its key.
    const QString sursa =
        documente.isEmpty()
            ? QStringLiteral("temp.%1 %2").arg(kLiniiRulare, alias)
            : QStringLiteral(
                  "temp.%1 o CROSS JOIN temp.%2 %3 ON %3.DOC = o.DOC AND %3.DATAINR = o.DATAINR"
                  " AND %3.NDI = o.NDI AND ifnull(%3.ID_Formula, -1) = o.IDF")
                  .arg(documente, kLiniiRulare, alias);
    return QStringLiteral("FROM %5 WHERE %1.JURNAL = %2 AND %1.DATAINR >= %3 AND %1.DATAINR < %4")
        .arg(alias, p.leaga(jurnal), p.leaga(de), p.leaga(panaLa.addDays(1)), sursa);
}

QString partenerDocument(ParametriSql& p, const QString& alias, const QString& jurnal,
                         const QString& conditiePartener) {
    return QStringLiteral(
               "(SELECT x.TERT FROM temp.%1 x WHERE x.DOC = %2.DOC AND x.DATAINR = %2.DATAINR"
               " AND ifnull(x.ID_Formula, -1) = ifnull(%2.ID_Formula, -1) AND x.NDI = %2.NDI"
               " AND x.JURNAL = %3 AND x.TERT IS NOT NULL AND (%4) ORDER BY x.NRLINIE LIMIT 1)")
        .arg(kLiniiRulare, alias, p.leaga(jurnal), conditiePartener);
}

QString documente(ParametriSql& p, const QString& jurnal, const QDate& de, const QDate& panaLa,
                  const QString& conditiePartener, const QString& sume, const QString& coloaneLinie,
                  const QString& numai) {
    // The partner is sought through the index on DOC and DATAINR, once per document: in the
    // grouped select the planner can't copy the subquery into the join with the partners.
    const QString partener = partenerDocument(p, QStringLiteral("l"), jurnal, conditiePartener);
    QString linii = liniiJurnal(p, QStringLiteral("l"), jurnal, de, panaLa, numai);
    // Each line's columns read once: the LIMIT keeps the subquery from being copied into the
    // grouping, which would read them again in every sum.
    if (!coloaneLinie.isEmpty())
        linii = QStringLiteral("FROM (SELECT l.*, %1 %2 LIMIT -1) l").arg(coloaneLinie, linii);
    const QString coloane = sume.isEmpty() ? QString() : QStringLiteral(", ") + sume;
    return QStringLiteral(
               "SELECT k.*, t.NUME, t.CODFISCAL FROM (SELECT %1, %2 AS Tert%3 %4 GROUP BY %5) k"
               " LEFT JOIN Vu_TER t ON t.COD = k.Tert")
        .arg(coloaneCheie(QStringLiteral("l")), partener, coloane, linii,
             cheieLinie(QStringLiteral("l")));
}

QString faraLiniiDecontare(const QString& alias, const QString& conditieDecontare) {
    return QStringLiteral(
               "NOT EXISTS (SELECT 1 FROM Vu_LINII s JOIN Vu_JUR j ON j.COD = s.JURNAL"
               " WHERE s.NDI = %1.NDI AND ifnull(s.ID_Formula, -1) = ifnull(%1.ID_Formula, -1)"
               " AND (%2))")
        .arg(alias, conditieDecontare);
}

QString intoarceIntrari(const QString& invers, const QString& direct,
                        const QString& contrapartida) {
    // Only the entries with a line on the wrong side are grouped: few of the lines.
    const QString intrare = QStringLiteral("l.NDI, ifnull(l.ID_Formula, -1)");
    return QStringLiteral(
               "UPDATE temp.%1 SET DEBIT = -CREDIT, CREDIT = -DEBIT, STORNO = 1"
               " WHERE (NDI, ifnull(ID_Formula, -1)) IN (SELECT %5 FROM temp.%1 l"
               " WHERE (%5) IN (SELECT %5 FROM temp.%1 l WHERE %2)"
               " GROUP BY %5 HAVING max(%2) AND NOT max(%3) AND max(%4))")
        .arg(kLiniiRulare, invers, direct, contrapartida, intrare);
}

QString cotaLinie(const QString& alias) {
    // An outer column can't be read in a subquery's ORDER BY: the line's own rate first, then
    // the one of the lowest COD.
    return QStringLiteral(
               "coalesce((SELECT c.PROCENT FROM vu_COTE c WHERE c.CONT = %1.CONT"
               " AND c.PROCENT = %1.COTATVA LIMIT 1), (SELECT c.PROCENT FROM vu_COTE c"
               " WHERE c.CONT = %1.CONT ORDER BY c.COD LIMIT 1))")
        .arg(alias);
}

QString cotaRedusa(ParametriSql& p, const QString& cota) {
    return QStringLiteral("%1 IN (%2, %3, %4)").arg(cota, p.leaga(11), p.leaga(9), p.leaga(5));
}

}  // namespace vat
