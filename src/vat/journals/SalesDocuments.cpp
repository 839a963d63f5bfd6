#include "vat/journals/SalesDocuments.h"

#include <QStringList>

#include "platform/Rounding.h"

namespace vat {

namespace {

// An amount to the ban, for comparing it.
QString ban(const char* suma) { return platform::laBanSql(QLatin1String(suma)); }

// An entry holding a settlement line (over "s" and its journal "j") is no sale: a collection,
// an advance, a clearing with suppliers or a cash receipt. The client line that a reversal
// credits (STORNO of the run's line "l") settles nothing.
QString liniiDecontare(ParametriSql& p, const ConturiCheie& k) {
    const auto cont = [&p](const QString& radacina) {
        return incepeCu(p, QStringLiteral("s.CONT"), radacina);
    };
    QStringList conditii;
    for (const char* radacina : {"473", "481", "425", "581", "45", "51", "542"})
        conditii << cont(QString::fromLatin1(radacina));
    conditii << QStringLiteral("(%1 AND %2 = 0)").arg(cont(QStringLiteral("408")), ban("s.CREDIT"));
    conditii << cont(k.debitori);
    const QString casa = p.leaga(QStringLiteral("R"));
    conditii << QStringLiteral("(j.TIP = %1 AND (%2 OR %3 OR %4))")
                    .arg(casa, cont(k.creditori), cont(k.furnizori.left(2)),
                         cont(QStringLiteral("472")));
    conditii << QStringLiteral("(%1 AND ((%3 = 0 AND l.STORNO = 0) OR j.TIP = %2))")
                    .arg(cont(k.clienti), casa, ban("s.DEBIT"));
    return conditii.join(QStringLiteral(" OR "));
}

// The accounts whose debits make a sale's total (over "l"): the client class and the cash.
QString conturiTotal(ParametriSql& p, const ConturiCheie& k) {
    return incepeCuOricare(p, QStringLiteral("l.CONT"), {k.clienti.left(2), k.casa});
}

// The rates outside the standard set: the reduced ones, none with VAT on collection.
QString altaCota(ParametriSql& p, const CerereJurnal& c, const QString& cota) {
    if (c.laIncasare) return QStringLiteral("0");
    return cotaRedusa(p, cota);
}

// The lines whose debits make a sale's total, its entry's settlement lines aside: client and
// cash debits; VAT paid at customs and self-charged documents by their number.
QString liniiTotal(ParametriSql& p, const CerereJurnal& c) {
    const ConturiCheie& k = c.conturi;
    const QString doc = QStringLiteral("l.DOC");
    return QStringLiteral("((%1 AND %2 <> 0) OR (%3 AND %4) OR %5)")
        .arg(conturiTotal(p, k), ban("l.DEBIT"),
             incepeCu(p, QStringLiteral("l.CONT"), k.tvaCumparare),
             incepeCu(p, doc, QStringLiteral("TVA IN VAMA")),
             incepeCu(p, doc, QStringLiteral("TAXARE")));
}

// The document's total.
QString total(ParametriSql& p, const CerereJurnal& c, const QString& jurnal, const QDate& de,
              const QDate& panaLa) {
    const QString l = QStringLiteral("l");
    return QStringLiteral("SELECT %1, sum(l.DEBIT) AS Total %2 AND %3 AND %4 GROUP BY %5")
        .arg(coloaneCheie(l), liniiJurnal(p, l, jurnal, de, panaLa), liniiTotal(p, c),
             faraLiniiDecontare(l, liniiDecontare(p, c.conturi)), cheieLinie(l));
}

// Revenue credits, each line in one column: an associated account in its root kind's, else
// at a reduced rate in BITVANeex, else, but for 75 accounts, in BITVA. An associated account's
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
               "SELECT %6, %1 FROM (SELECT %7, v.CREDIT, %2 AS col FROM (SELECT %3, l.CONT,"
               " l.CREDIT, l.COTATVA, (SELECT min(a.ID_TipRadacina) FROM Asocieri_Radacini_Conturi"
               " a WHERE a.Cont = l.CONT) AS tip %4 AND %8 <> 0) v"
               " WHERE %5) r GROUP BY %6")
        .arg(sume.join(QStringLiteral(", ")), coloana, coloaneCheie(QStringLiteral("l")),
             liniiJurnal(p, QStringLiteral("l"), jurnal, de, panaLa), venit,
             cheieDocument(QStringLiteral("r")), cheieDocument(QStringLiteral("v")),
             ban("l.CREDIT"));
}

// Collected VAT credits, each line once under its rate: the standard set in TVA, the reduced
// rates in TVANeex; with VAT on collection also the non-exigible account, every rate standard.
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
               "SELECT %6,"
               " sum(CASE WHEN %1 THEN 0 WHEN %2 THEN x.CREDIT ELSE 0 END) AS TVA,"
               " sum(CASE WHEN %1 THEN x.CREDIT ELSE 0 END) AS TVANeex FROM (SELECT %7,"
               " l.CREDIT, %3 AS cota %4 AND %8 <> 0 AND (%5)"
               " AND EXISTS (SELECT 1 FROM vu_COTE c WHERE c.CONT = l.CONT)) x"
               " GROUP BY %6")
        .arg(alta, standard, cotaLinie(QStringLiteral("l")),
             liniiJurnal(p, QStringLiteral("l"), jurnal, de, panaLa), conturi,
             cheieDocument(QStringLiteral("x")), coloaneCheie(QStringLiteral("l")),
             ban("l.CREDIT"));
}

// The condition on the line "x" that its partner is the document's client.
QString linieClient(ParametriSql& p, const CerereJurnal& c) {
    return incepeCu(p, QStringLiteral("x.CONT"), c.conturi.clienti);
}

}  // namespace

InterogareSql margineVanzare(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                             const QDate& panaLa) {
    ParametriSql p;
    const QString l = QStringLiteral("l");
    // Settlement lines only take debits out of a total, and a reversal's negative ones.
    const QString sql =
        QStringLiteral(
            "SELECT %1, %2 AS Tert, sum(CASE WHEN l.DEBIT > 0 AND %3 THEN l.DEBIT ELSE 0 END)"
            " AS Margine %4 GROUP BY %5")
            .arg(coloaneCheie(l), partenerDocument(p, l, jurnal, linieClient(p, c)),
                 liniiTotal(p, c), liniiJurnal(p, l, jurnal, de, panaLa), cheieLinie(l));
    return {sql, p.valori()};
}

void intoarceStornari(platform::db::Connection& db, const CerereJurnal& c) {
    const ConturiCheie& k = c.conturi;
    ParametriSql p;
    const QString credit =
        QStringLiteral("%1 AND %2 <> 0").arg(conturiTotal(p, k), ban("l.CREDIT"));
    const QString debit = QStringLiteral("%1 AND %2 <> 0").arg(conturiTotal(p, k), ban("l.DEBIT"));
    const QString vanzare =
        QStringLiteral("%1 AND %2 <> 0")
            .arg(incepeCuOricare(
                     p, QStringLiteral("l.CONT"),
                     {k.tvaVanzare, QString::number(c.clasaVenituri), QStringLiteral("472")}),
                 ban("l.DEBIT"));
    // Only the entries that credit the client or cash are grouped: few of the lines.
    const QString intrare = QStringLiteral("l.NDI, ifnull(l.ID_Formula, -1)");
    db.execute(QStringLiteral("UPDATE temp.%1 SET DEBIT = -CREDIT, CREDIT = -DEBIT, STORNO = 1"
                              " WHERE (NDI, ifnull(ID_Formula, -1)) IN (SELECT %5 FROM temp.%1 l"
                              " WHERE (%5) IN (SELECT %5 FROM temp.%1 l WHERE %2)"
                              " GROUP BY %5 HAVING max(%2) AND NOT max(%3) AND max(%4))")
                   .arg(kLiniiRulare, credit, debit, vanzare, intrare),
               p.valori());
}

InterogareSql documenteVanzare(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                               const QDate& panaLa) {
    ParametriSql p;
    const QString client = linieClient(p, c);
    const QString sql =
        QStringLiteral(
            "WITH d AS (%1), t AS (%2), v AS (%3), x AS (%4)"
            " SELECT d.DATAINR AS DataInr, d.DOC AS Doc, d.NUME AS Nume, d.CODFISCAL AS CodFiscal,"
            " d.Tert, d.IDF, d.NDI, t.Total AS TotalDoc, coalesce(v.ScuDD, 0) AS ScuDD,"
            " coalesce(v.Export, 0) AS Export, coalesce(v.SfaraDD, 0) AS SfaraDD, v.BITVA,"
            " coalesce(x.TVA, 0) AS TVA, coalesce(x.TVANeex, 0) AS TVANeex, v.BITVANeex,"
            " coalesce(v.ExportFaraDD, 0) AS ExportFaraDD"
            " FROM d JOIN t ON %5 LEFT JOIN v ON %6 LEFT JOIN x ON %7 WHERE %8 <> 0")
            .arg(documente(p, jurnal, de, panaLa, client), total(p, c, jurnal, de, panaLa),
                 venituri(p, c, jurnal, de, panaLa), tva(p, c, jurnal, de, panaLa),
                 acelasiDocumentNota(QStringLiteral("d"), QStringLiteral("t")),
                 acelasiDocumentNota(QStringLiteral("d"), QStringLiteral("v")),
                 acelasiDocumentNota(QStringLiteral("d"), QStringLiteral("x")), ban("t.Total"));
    return {sql, p.valori()};
}

}  // namespace vat
