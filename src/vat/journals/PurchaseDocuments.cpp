#include "vat/journals/PurchaseDocuments.h"

namespace vat {

namespace {

// An entry (NDI and ID_Formula) with a line of these gives its document no total.
QString liniiDecontare(ParametriSql& p, const ConturiCheie& k) {
    const QString tipCasa = p.leaga(QStringLiteral("R"));
    const QString tipDiverse = p.leaga(QStringLiteral("D"));
    const QString fixe = incepeCuOricare(
        p, QStringLiteral("s.CONT"),
        {QStringLiteral("473"), QStringLiteral("481"), QStringLiteral("457"), QStringLiteral("455"),
         QStringLiteral("581"), QStringLiteral("42"), QStringLiteral("43"), QStringLiteral("441"),
         QStringLiteral("444"), QStringLiteral("447"), QStringLiteral("635"), QStringLiteral("409"),
         QStringLiteral("448"), QStringLiteral("446")});
    return QStringLiteral(
               "%1 OR (%2 AND j.TIP = %3) OR (%4 AND j.TIP = %3)"
               " OR (%5 AND (s.DEBIT <> 0 OR j.TIP = %3)) OR %6 OR (%7 AND j.TIP = %8)")
        .arg(fixe, incepeCu(p, QStringLiteral("s.CONT"), k.avansTrezorerie), tipCasa,
             incepeCu(p, QStringLiteral("s.CONT"), k.furnizori.left(2)),
             incepeCu(p, QStringLiteral("s.CONT"), k.furnizoriImobilizari),
             incepeCuOricare(p, QStringLiteral("s.CONT"), {k.debitori, k.creditori, k.clienti}),
             incepeCu(p, QStringLiteral("s.CONT"), QStringLiteral("66")), tipDiverse);
}

// Minus the credits on payable accounts, per document, outside settlement entries.
QString totaluri(ParametriSql& p, const CerereJurnal& c, const QString& jurnal, const QDate& de,
                 const QDate& panaLa) {
    const ConturiCheie& k = c.conturi;
    const QString datorii = incepeCuOricare(
        p, QStringLiteral("l.CONT"),
        {k.avansTrezorerie, QStringLiteral("408"), QStringLiteral("446"), QStringLiteral("409"),
         QStringLiteral("471"), k.furnizori.left(2), k.furnizoriImobilizari});
    return QStringLiteral(
               "SELECT l.DOC AS DOC, l.DATAINR AS DATAINR, ifnull(l.ID_Formula, -1) AS IDF,"
               " sum(-l.CREDIT) AS Total %1 AND (%2 OR (%3 AND l.CREDIT <> 0)) AND %4 GROUP BY %5")
        .arg(liniiJurnal(p, QStringLiteral("l"), jurnal, de, panaLa), datorii,
             incepeCu(p, QStringLiteral("l.CONT"), k.casa),
             faraLiniiDecontare(QStringLiteral("l"), liniiDecontare(p, k)),
             cheieLinie(QStringLiteral("l")));
}

// The VAT lines, each once under its rate; Std 1 for the standard set, 0 for the other rates
// (9 and 5 on the deductible account). With VAT on collection every rate of the deductible and
// the non-exigible account is standard.
QString liniiTva(ParametriSql& p, const CerereJurnal& c, const QString& jurnal, const QDate& de,
                 const QDate& panaLa) {
    const ConturiCheie& k = c.conturi;
    const QString conturi = c.laIncasare ? incepeCuOricare(p, QStringLiteral("l.CONT"),
                                                           {k.tvaCumparare, k.tvaNeexigibila})
                                         : incepeCu(p, QStringLiteral("l.CONT"), k.tvaCumparare);
    const QString standard = c.laIncasare
                                 ? QStringLiteral("1")
                                 : QStringLiteral("CASE WHEN v.Cota IN (%1, %2) THEN 0 ELSE 1 END")
                                       .arg(p.leaga(9), p.leaga(5));
    return QStringLiteral(
               "SELECT v.NDI, v.CONT, v.TVA_LINREF, v.DEBIT, v.DOC, v.DATAINR, v.IDF, %1 AS Std"
               " FROM (SELECT l.NDI AS NDI, l.CONT AS CONT, l.TVA_LINREF AS TVA_LINREF,"
               "  l.DEBIT AS DEBIT, l.DOC AS DOC, l.DATAINR AS DATAINR,"
               "  ifnull(l.ID_Formula, -1) AS IDF, %2 AS Cota"
               "  %3 AND %4) v WHERE v.Cota IS NOT NULL")
        .arg(standard, cotaLinie(QStringLiteral("l")),
             liniiJurnal(p, QStringLiteral("l"), jurnal, de, panaLa), conturi);
}

}  // namespace

InterogareSql documenteCumparare(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                                 const QDate& panaLa) {
    ParametriSql p;
    const QString docs = documente(p, jurnal, de, panaLa, QStringLiteral("1"));
    const QString total = totaluri(p, c, jurnal, de, panaLa);
    const QString tva = liniiTva(p, c, jurnal, de, panaLa);
    // A base line (another account of the VAT line's note and TVA_LINREF, not itself on a VAT
    // rate's account) counts once: standard when tied to any standard VAT line. The unary "+"
    // makes the planner read each VAT line's note through the NDI index, not scan the journal.
    const QString sql =
        QStringLiteral(
            "WITH Docs AS (%1), Totaluri AS (%2), Tva AS (%3),"
            " TvaDoc AS (SELECT DOC, DATAINR, IDF, sum(CASE WHEN Std = 1 THEN -DEBIT ELSE 0 END) "
            "AS TVA,"
            "  sum(CASE WHEN Std = 0 THEN -DEBIT ELSE 0 END) AS TVANeEx FROM Tva GROUP BY DOC, "
            "DATAINR,"
            "  IDF),"
            " BazaLinii AS (SELECT b.DOC AS DOC, b.DATAINR AS DATAINR, ifnull(b.ID_Formula, -1) AS "
            "IDF,"
            "  b.DEBIT AS DEBIT, max(t.Std) AS Std FROM Tva t JOIN Vu_LINII b ON b.NDI = +t.NDI"
            "  AND b.TVA_LINREF = +t.TVA_LINREF AND b.CONT <> t.CONT"
            "  WHERE NOT EXISTS (SELECT 1 FROM vu_COTE c WHERE c.CONT = b.CONT)"
            "  GROUP BY b.rowid, b.DOC, b.DATAINR, b.ID_Formula, b.DEBIT),"
            " BazaDoc AS (SELECT DOC, DATAINR, IDF, sum(CASE WHEN Std = 1 THEN DEBIT END) AS BITVA,"
            "  sum(CASE WHEN Std = 0 THEN DEBIT END) AS BITVANeex FROM BazaLinii"
            "  GROUP BY DOC, DATAINR, IDF)"
            " SELECT d.DATAINR AS DataInr, d.DOC AS Doc, d.NUME AS Nume, d.CODFISCAL AS CodFiscal,"
            "  d.Tert AS Tert, d.IDF AS IDF, coalesce(t.Total, 0) AS TotalDoc,"
            "  coalesce(v.TVA, 0) AS TVA, b.BITVA AS BITVA, coalesce(v.TVANeEx, 0) AS TVANeEx,"
            "  b.BITVANeex AS BITVANeex,"
            "  round(t.Total + coalesce(b.BITVA, 0) - coalesce(v.TVA, 0) - coalesce(v.TVANeEx, 0)"
            "   + coalesce(b.BITVANeex, 0), 2) AS CSTVA"
            " FROM Docs d LEFT JOIN Totaluri t ON %4 LEFT JOIN TvaDoc v ON %5"
            " LEFT JOIN BazaDoc b ON %6")
            .arg(docs, total, tva, acelasiDocument(QStringLiteral("t"), QStringLiteral("d")),
                 acelasiDocument(QStringLiteral("v"), QStringLiteral("d")),
                 acelasiDocument(QStringLiteral("b"), QStringLiteral("d")));
    return {sql, p.valori()};
}

}  // namespace vat
