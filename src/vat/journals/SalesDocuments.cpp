#include "vat/journals/SalesDocuments.h"

#include <QStringList>

namespace vat {

namespace {

// An entry holding a settlement line (over "s" and its journal "j") is no sale: a collection,
// an advance, a clearing with suppliers or a cash receipt.
QString liniiDecontare(ParametriSql& p, const ConturiCheie& k) {
    const auto cont = [&p](const QString& radacina) {
        return incepeCu(p, QStringLiteral("s.CONT"), radacina);
    };
    QStringList conditii;
    for (const char* radacina : {"473", "481", "425", "581", "45", "51", "542"})
        conditii << cont(QString::fromLatin1(radacina));
    conditii << QStringLiteral("(%1 AND s.CREDIT = 0)").arg(cont(QStringLiteral("408")));
    conditii << cont(k.debitori);
    const QString casa = p.leaga(QStringLiteral("R"));
    conditii << QStringLiteral("(j.TIP = %1 AND (%2 OR %3 OR %4))")
                    .arg(casa, cont(k.creditori), cont(k.furnizori.left(2)),
                         cont(QStringLiteral("472")));
    conditii << QStringLiteral("(%1 AND (s.DEBIT = 0 OR j.TIP = %2))").arg(cont(k.clienti), casa);
    return conditii.join(QStringLiteral(" OR "));
}

// The rates outside the standard set: 9 % and 5 %, none with VAT on collection.
QString altaCota(ParametriSql& p, const CerereJurnal& c, const QString& cota) {
    if (c.laIncasare) return QStringLiteral("0");
    return QStringLiteral("%1 IN (%2, %3)").arg(cota, p.leaga(9), p.leaga(5));
}

// Client and cash debits of the document; VAT paid at customs and self-charged documents by
// their number.
QString total(ParametriSql& p, const CerereJurnal& c, const QString& jurnal, const QDate& de,
              const QDate& panaLa) {
    const ConturiCheie& k = c.conturi;
    const QString l = QStringLiteral("l");
    const QString cont = QStringLiteral("l.CONT");
    const QString doc = QStringLiteral("l.DOC");
    return QStringLiteral(
               "SELECT %1 AS DOC, l.DATAINR AS DATAINR, ifnull(l.ID_Formula, -1) AS IDF,"
               " sum(l.DEBIT) AS Total %2"
               " AND (((%3 OR %4) AND l.DEBIT <> 0) OR (%5 AND %6) OR %7) AND %8 GROUP BY %9")
        .arg(doc, liniiJurnal(p, l, jurnal, de, panaLa), incepeCu(p, cont, k.clienti.left(2)),
             incepeCu(p, cont, k.casa), incepeCu(p, cont, k.tvaCumparare),
             incepeCu(p, doc, QStringLiteral("TVA IN VAMA")),
             incepeCu(p, doc, QStringLiteral("TAXARE")),
             faraLiniiDecontare(l, liniiDecontare(p, k)), cheieLinie(l));
}

// Revenue credits, each line in one column: an associated account in its root kind's, else
// at 9 % or 5 % in BITVANeex, else, but for 75 accounts, in BITVA. An associated account's
// rate reads as 0, so its kind decides first.
QString venituri(ParametriSql& p, const CerereJurnal& c, const QString& jurnal, const QDate& de,
                 const QDate& panaLa) {
    const QString cont = QStringLiteral("v.CONT");
    const QString venit = QStringLiteral("(%1 OR %2 OR v.tip IS NOT NULL)")
                              .arg(incepeCu(p, cont, QString::number(c.clasaVenituri)),
                                   incepeCu(p, cont, QStringLiteral("472")));
    const QString coloana = QStringLiteral(
                                "CASE WHEN v.tip IS NOT NULL THEN v.tip WHEN %1 THEN 'N'"
                                " WHEN NOT %2 THEN 'S' END")
                                .arg(altaCota(p, c, QStringLiteral("v.COTATVA")),
                                     incepeCu(p, cont, QStringLiteral("75")));
    QStringList sume;
    const char* radacini[] = {"Export", "ScuDD", "SfaraDD", "ExportFaraDD"};
    for (int tip = 0; tip < 4; ++tip)
        sume << QStringLiteral("sum(CASE WHEN r.col = %1 THEN r.CREDIT ELSE 0 END) AS %2")
                    .arg(p.leaga(tip), QString::fromLatin1(radacini[tip]));
    sume << QStringLiteral("sum(CASE WHEN r.col = 'S' THEN r.CREDIT END) AS BITVA")
         << QStringLiteral("sum(CASE WHEN r.col = 'N' THEN r.CREDIT END) AS BITVANeex");
    return QStringLiteral(
               "SELECT r.DOC, r.DATAINR, r.IDF, %1 FROM (SELECT v.DOC, v.DATAINR, v.IDF,"
               " v.CREDIT, %2 AS col FROM (SELECT %3, l.CONT, l.CREDIT, l.COTATVA,"
               " (SELECT min(a.ID_TipRadacina) FROM Asocieri_Radacini_Conturi a"
               " WHERE a.Cont = l.CONT) AS tip %4 AND l.CREDIT <> 0) v"
               " WHERE %5) r GROUP BY r.DOC, r.DATAINR, r.IDF")
        .arg(sume.join(QStringLiteral(", ")), coloana, coloaneCheie(QStringLiteral("l")),
             liniiJurnal(p, QStringLiteral("l"), jurnal, de, panaLa), venit);
}

// Collected VAT credits, each line once under its rate: the standard set in TVA, 9 % and 5 %
// in TVANeex; with VAT on collection also the non-exigible account, every rate standard.
QString tva(ParametriSql& p, const CerereJurnal& c, const QString& jurnal, const QDate& de,
            const QDate& panaLa) {
    const ConturiCheie& k = c.conturi;
    const QString cont = QStringLiteral("l.CONT");
    QString conturi = incepeCu(p, cont, k.tvaVanzare);
    if (c.laIncasare) conturi += QStringLiteral(" OR ") + incepeCu(p, cont, k.tvaNeexigibila);
    const QString alta = altaCota(p, c, QStringLiteral("x.cota"));
    const QString standard =
        c.laIncasare ? QStringLiteral("1") : QStringLiteral("x.cota IS NOT NULL");
    return QStringLiteral(
               "SELECT x.DOC, x.DATAINR, x.IDF,"
               " sum(CASE WHEN %1 THEN 0 WHEN %2 THEN x.CREDIT ELSE 0 END) AS TVA,"
               " sum(CASE WHEN %1 THEN x.CREDIT ELSE 0 END) AS TVANeex FROM (SELECT l.DOC AS DOC,"
               " l.DATAINR AS DATAINR, ifnull(l.ID_Formula, -1) AS IDF, l.CREDIT, %3 AS cota"
               " %4 AND l.CREDIT <> 0 AND (%5)"
               " AND EXISTS (SELECT 1 FROM vu_COTE c WHERE c.CONT = l.CONT)) x"
               " GROUP BY x.DOC, x.DATAINR, x.IDF")
        .arg(alta, standard, cotaLinie(QStringLiteral("l")),
             liniiJurnal(p, QStringLiteral("l"), jurnal, de, panaLa), conturi);
}

}  // namespace

InterogareSql documenteVanzare(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                               const QDate& panaLa) {
    ParametriSql p;
    const QString client = incepeCu(p, QStringLiteral("x.CONT"), c.conturi.clienti);
    const QString sql =
        QStringLiteral(
            "WITH d AS (%1), t AS (%2), v AS (%3), x AS (%4)"
            " SELECT d.DATAINR AS DataInr, d.DOC AS Doc, d.NUME AS Nume, d.CODFISCAL AS CodFiscal,"
            " d.Tert, d.IDF, t.Total AS TotalDoc, coalesce(v.ScuDD, 0) AS ScuDD,"
            " coalesce(v.Export, 0) AS Export, coalesce(v.SfaraDD, 0) AS SfaraDD, v.BITVA,"
            " coalesce(x.TVA, 0) AS TVA, coalesce(x.TVANeex, 0) AS TVANeex, v.BITVANeex,"
            " coalesce(v.ExportFaraDD, 0) AS ExportFaraDD"
            " FROM d JOIN t ON %5 LEFT JOIN v ON %6 LEFT JOIN x ON %7 WHERE t.Total <> 0")
            .arg(documente(p, jurnal, de, panaLa, client), total(p, c, jurnal, de, panaLa),
                 venituri(p, c, jurnal, de, panaLa), tva(p, c, jurnal, de, panaLa),
                 acelasiDocument(QStringLiteral("d"), QStringLiteral("t")),
                 acelasiDocument(QStringLiteral("d"), QStringLiteral("v")),
                 acelasiDocument(QStringLiteral("d"), QStringLiteral("x")));
    return {sql, p.valori()};
}

}  // namespace vat
