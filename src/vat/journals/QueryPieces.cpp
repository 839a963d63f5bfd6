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
    return QStringLiteral("%1.DOC, %1.DATAINR, ifnull(%1.ID_Formula, -1)").arg(alias);
}

QString coloaneCheie(const QString& alias) {
    return QStringLiteral("%1.DOC AS DOC, %1.DATAINR AS DATAINR, ifnull(%1.ID_Formula, -1) AS IDF")
        .arg(alias);
}

QString acelasiDocument(const QString& a, const QString& b) {
    return QStringLiteral("%1.DOC = %2.DOC AND %1.DATAINR = %2.DATAINR AND %1.IDF = %2.IDF")
        .arg(a, b);
}

QString liniiJurnal(ParametriSql& p, const QString& alias, const QString& jurnal, const QDate& de,
                    const QDate& panaLa) {
    return QStringLiteral("%1.JURNAL = %2 AND %1.DATAINR >= %3 AND %1.DATAINR < %4")
        .arg(alias, p.leaga(jurnal), p.leaga(de), p.leaga(panaLa.addDays(1)));
}

QString documente(ParametriSql& p, const QString& jurnal, const QDate& de, const QDate& panaLa,
                  const QString& conditiePartener) {
    const QString linii = liniiJurnal(p, QStringLiteral("l"), jurnal, de, panaLa);
    // The partner is sought through the DOC index: the unary "+" keeps the planner off the
    // date index, which selects the whole day.
    return QStringLiteral(
               "SELECT d.DOC, d.DATAINR, d.IDF, d.Tert, t.NUME, t.CODFISCAL FROM ("
               " SELECT k.DOC, k.DATAINR, k.IDF,"
               "  (SELECT l.TERT FROM Vu_LINII l WHERE l.DOC = k.DOC AND +l.DATAINR = k.DATAINR"
               "    AND ifnull(l.ID_Formula, -1) = k.IDF AND l.JURNAL = %4"
               "    AND l.TERT IS NOT NULL AND (%2) ORDER BY l.NDI, l.NRLINIE LIMIT 1) AS Tert"
               " FROM (SELECT %5"
               "  FROM Vu_LINII l WHERE %1 GROUP BY %3) k) d"
               " LEFT JOIN Vu_TER t ON t.COD = d.Tert")
        .arg(linii, conditiePartener, cheieLinie(QStringLiteral("l")), p.leaga(jurnal),
             coloaneCheie(QStringLiteral("l")));
}

QString faraLiniiDecontare(const QString& alias, const QString& conditieDecontare) {
    return QStringLiteral(
               "NOT EXISTS (SELECT 1 FROM Vu_LINII s JOIN Vu_JUR j ON j.COD = s.JURNAL"
               " WHERE s.NDI = %1.NDI AND ifnull(s.ID_Formula, -1) = ifnull(%1.ID_Formula, -1)"
               " AND (%2))")
        .arg(alias, conditieDecontare);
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

}  // namespace vat
