#include "vat/journals/PurchaseDocuments.h"

#include "platform/Rounding.h"
#include "vat/CustomsAccounts.h"
#include "vat/journals/NoteShapes.h"
#include "vat/journals/UntiedBases.h"

namespace vat {

namespace {

// An entry (NDI and ID_Formula) with a line of these gives its document no total; customs duties
// (446) settle but in a note whose deductible VAT they pay, and the client and the supplier but
// in a sale and a purchase of one partner in one note.
QString liniiDecontareCumparari(ParametriSql& p, const ConturiCheie& k) {
    const QString tipCasa = p.leaga(QStringLiteral("R"));
    const QString tipDiverse = p.leaga(QStringLiteral("D"));
    const QString fixe =
        incepeCuOricare(p, QStringLiteral("s.CONT"),
                        {QStringLiteral("473"), QStringLiteral("481"), QStringLiteral("457"),
                         QStringLiteral("455"), QStringLiteral("581"), QStringLiteral("42"),
                         QStringLiteral("43"), QStringLiteral("441"), QStringLiteral("444"),
                         QStringLiteral("447"), QStringLiteral("409"), QStringLiteral("448")});
    const QString vama = QStringLiteral("(%1 AND NOT %2)")
                             .arg(incepeCu(p, QStringLiteral("s.CONT"), kContVama),
                                  cuTvaDeductibila(p, k, {QStringLiteral("s")}));
    // A fixed-asset supplier's debit settles, but for the one a reversal credits (STORNO of the
    // run's line "l").
    const QString decontare =
        QStringLiteral(
            "%1 OR %10 OR (%2 AND j.TIP = %3) OR (%4 AND j.TIP = %3)"
            " OR (%5 AND ((%9 <> 0 AND l.STORNO = 0) OR j.TIP = %3)) OR %6"
            " OR (%7 AND j.TIP = %8)")
            .arg(fixe, incepeCu(p, QStringLiteral("s.CONT"), k.avansTrezorerie), tipCasa,
                 incepeCu(p, QStringLiteral("s.CONT"), k.furnizori.left(2)),
                 incepeCu(p, QStringLiteral("s.CONT"), k.furnizoriImobilizari),
                 incepeCuOricare(p, QStringLiteral("s.CONT"), {k.debitori, k.creditori, k.clienti}),
                 incepeCu(p, QStringLiteral("s.CONT"), QStringLiteral("66")), tipDiverse,
                 platform::laBanSql(QStringLiteral("s.DEBIT")), vama);
    return decontareFaraVanzareCumparare(p, k, decontare);
}

// The payable accounts (over "l") whose credits make a purchase's total.
QString conturiDatorii(ParametriSql& p, const ConturiCheie& k) {
    return incepeCuOricare(
        p, QStringLiteral("l.CONT"),
        {k.avansTrezorerie, QStringLiteral("408"), kContVama, QStringLiteral("409"),
         QStringLiteral("471"), k.furnizori.left(2), k.furnizoriImobilizari});
}

// Minus the credits on payable accounts, per document, outside settlement entries, and in a note
// without partner those of a bank or cash account without partner.
QString totaluri(ParametriSql& p, const CerereJurnal& c, const QString& jurnal, const QDate& de,
                 const QDate& panaLa) {
    const ConturiCheie& k = c.conturi;
    const QString datorii = conturiDatorii(p, k);
    return QStringLiteral(
               "SELECT %1, sum(-l.CREDIT) AS Total %2 AND (((%3 OR (%4 AND %7 <> 0)) AND %5)"
               " OR (%8 AND %7 <> 0 AND l.TERT IS NULL AND NOT %9)) GROUP BY %6")
        .arg(coloaneCheie(QStringLiteral("l")),
             liniiJurnal(p, QStringLiteral("l"), jurnal, de, panaLa), datorii,
             incepeCu(p, QStringLiteral("l.CONT"), k.casa),
             faraLiniiDecontare(QStringLiteral("l"), liniiDecontareCumparari(p, k)),
             cheieLinie(QStringLiteral("l")), platform::laBanSql(QStringLiteral("l.CREDIT")),
             incepeCuOricare(p, QStringLiteral("l.CONT"), conturiTrezorerie()),
             cuPartener(p, {QStringLiteral("l")}));
}

// The VAT lines of the deductible and the non-exigible account (a supplier under VAT on
// collection), each once under its rate; Std 1 for the standard set, 0 for the reduced rates.
// With VAT on collection every rate is standard. A credit of the deductible account (its
// non-deductible part, 635 / 4426) is taken off its debit: DEBIT is the net, NED that part.
// Deductibila 1 for a debit of the deductible account.
QString liniiTva(ParametriSql& p, const CerereJurnal& c, const QString& jurnal, const QDate& de,
                 const QDate& panaLa) {
    const ConturiCheie& k = c.conturi;
    const QString conturi =
        incepeCuOricare(p, QStringLiteral("l.CONT"), {k.tvaCumparare, k.tvaNeexigibila});
    const QString deductibila = incepeCu(p, QStringLiteral("l.CONT"), k.tvaCumparare);
    const QString ned = QStringLiteral("CASE WHEN %1 THEN l.CREDIT ELSE 0 END").arg(deductibila);
    const QString neta = QStringLiteral("l.DEBIT - ") + ned;
    const QString nedeductibila =
        QStringLiteral("CASE WHEN %1 AND %2 <> 0 THEN 1 ELSE 0 END")
            .arg(deductibila, platform::laBanSql(QStringLiteral("l.CREDIT")));
    const QString debitDeductibil =
        QStringLiteral("CASE WHEN %1 AND %2 <> 0 THEN 1 ELSE 0 END")
            .arg(deductibila, platform::laBanSql(QStringLiteral("l.DEBIT")));
    const QString standard = c.laIncasare ? QStringLiteral("1")
                                          : QStringLiteral("CASE WHEN %1 THEN 0 ELSE 1 END")
                                                .arg(cotaRedusa(p, QStringLiteral("v.Cota")));
    return QStringLiteral(
               "SELECT %1, v.Rand, v.CONT, v.TVA_LINREF, v.DEBIT, v.STORNO, v.Cota,"
               " v.Nedeductibila, %2 AS Std, v.NED, v.Deductibila"
               " FROM (SELECT %3, l.rowid AS Rand, l.CONT AS CONT, l.TVA_LINREF AS TVA_LINREF,"
               "  %7 AS DEBIT, l.STORNO AS STORNO, %4 AS Cota, %8 AS Nedeductibila, %9 AS NED,"
               "  %10 AS Deductibila %5 AND %6) v WHERE v.Cota IS NOT NULL")
        .arg(cheieDocument(QStringLiteral("v")), standard, coloaneCheie(QStringLiteral("l")),
             cotaLinie(QStringLiteral("l")),
             liniiJurnal(p, QStringLiteral("l"), jurnal, de, panaLa), conturi, neta, nedeductibila,
             ned, debitDeductibil);
}

// A base line (another account of the VAT line's note and TVA_LINREF, not itself on a VAT rate's
// account) counts once: standard when tied to any standard VAT line; its credit, negated, in a
// reversed entry, as the run's lines have it. The CTEs ending in BazaLinii (the document's key,
// DEBIT, Std), over Tva. The base lines of a TVA_LINREF tied to VAT debited at standard and at
// other rates (DouaCote) are split: the standard set takes the base its VAT gives at its rates,
// to the ban, the other rates the rest, so that the parts make the lines. On collection every
// rate is standard: no line to split, each read once. The unary "+" makes the planner read each
// VAT line's note through the NDI index, not scan the journal.
QString bazaLinii(const CerereJurnal& c) {
    const QString standard = QStringLiteral("CASE WHEN t.Nedeductibila = 0 THEN t.Std END");
    const QString linii =
        QStringLiteral(
            "SELECT %1, CASE WHEN max(t.STORNO) = 1 THEN -b.CREDIT ELSE b.DEBIT END AS DEBIT,"
            " max(t.Std) AS Std%2 FROM Tva t JOIN Vu_LINII b ON b.NDI = +t.NDI"
            " AND b.TVA_LINREF = +t.TVA_LINREF AND b.CONT <> t.CONT"
            " WHERE NOT EXISTS (SELECT 1 FROM vu_COTE c WHERE c.CONT = b.CONT)"
            " GROUP BY b.rowid, %3, b.DEBIT, b.CREDIT")
            .arg(coloaneCheie(QStringLiteral("b")),
                 c.laIncasare
                     ? QString()
                     : QStringLiteral(", b.TVA_LINREF AS LINREF, CASE WHEN min(%1) = 0"
                                      " AND max(%1) = 1 THEN 1 ELSE 0 END AS DouaCote,"
                                      " total(CASE WHEN %1 = 1 THEN t.DEBIT * 100 / t.Cota END)"
                                      " AS BazaStd")
                           .arg(standard),
                 cheieLinie(QStringLiteral("b")));
    if (c.laIncasare) return QStringLiteral("BazaLinii AS (%1)").arg(linii);
    return QStringLiteral(
               "LiniiBaza AS (%1),"
               " BazaLinii AS (SELECT DOC, DATAINR, IDF, NDI, DEBIT, Std FROM LiniiBaza"
               "  WHERE DouaCote = 0 UNION ALL SELECT g.DOC, g.DATAINR, g.IDF, g.NDI,"
               "  CASE WHEN k.Std = 1 THEN g.BazaStd ELSE g.Baza - g.BazaStd END, k.Std"
               "  FROM (SELECT DOC, DATAINR, IDF, NDI, sum(DEBIT) AS Baza, %2 AS BazaStd"
               "  FROM LiniiBaza WHERE DouaCote = 1 GROUP BY DOC, DATAINR, IDF, NDI, LINREF) g"
               "  CROSS JOIN (SELECT 0 AS Std UNION ALL SELECT 1) k)")
        .arg(linii, platform::laBanSql(QStringLiteral("max(BazaStd)")));
}

}  // namespace

void intoarceStornariCumparari(platform::db::Connection& db, const CerereJurnal& c) {
    const ConturiCheie& k = c.conturi;
    ParametriSql p;
    const auto ban = [](const char* suma) { return platform::laBanSql(QLatin1String(suma)); };
    const QString partener =
        QStringLiteral("(%1 OR %2 OR %3)")
            .arg(conturiDatorii(p, k), incepeCu(p, QStringLiteral("l.CONT"), k.casa),
                 incepeCuOricare(p, QStringLiteral("l.CONT"), conturiTrezorerie()));
    const QString debit = QStringLiteral("%1 AND %2 <> 0").arg(partener, ban("l.DEBIT"));
    const QString credit = QStringLiteral("%1 AND %2 <> 0").arg(partener, ban("l.CREDIT"));
    // The non-exigible VAT of a sale under VAT on collection is credited too, but never flagged.
    const QString tva =
        QStringLiteral(
            "%1 <> 0 AND (%2 OR (%3 AND l.TVAINC <> 0))"
            " AND EXISTS (SELECT 1 FROM vu_COTE c WHERE c.CONT = l.CONT)")
            .arg(ban("l.CREDIT"), incepeCu(p, QStringLiteral("l.CONT"), k.tvaCumparare),
                 incepeCu(p, QStringLiteral("l.CONT"), k.tvaNeexigibila));
    db.execute(intoarceIntrari(debit, credit, tva), p.valori());
}

InterogareSql documenteCumparare(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                                 const QDate& panaLa) {
    ParametriSql p;
    const QString docs = documente(p, jurnal, de, panaLa, QStringLiteral("1"));
    const QString total = totaluri(p, c, jurnal, de, panaLa);
    const QString tva = liniiTva(p, c, jurnal, de, panaLa);
    const QString libere = bazeLibere(p);
    // An import's bases from its VAT's rate.
    const QString importDin =
        QStringLiteral("CASE WHEN f.Import = 1 THEN coalesce(b.BazaCota, 0) ELSE 0 END");
    // The base lines tied to VAT lines (bazaLinii); the VAT lines tied to none add their bases
    // (bazeLibere); an import's bases its VAT's rate gives are not in its total, which takes them
    // (BazaCota). What a note does with its VAT is read once per document with VAT (Forme,
    // materialized: its columns are named several times).
    const QString sql =
        QStringLiteral(
            "WITH Docs AS (%1), Totaluri AS (%2), Tva AS (%3),"
            " TvaDoc AS (SELECT %7, sum(CASE WHEN Std = 1 THEN -DEBIT ELSE 0 END) AS TVA,"
            "  sum(CASE WHEN Std = 0 THEN -DEBIT ELSE 0 END) AS TVANeEx, sum(NED) AS TVANed,"
            "  max(Deductibila) AS Deductibila FROM Tva t GROUP BY %7),"
            " Forme AS MATERIALIZED (SELECT %7,"
            "  CASE WHEN t.Deductibila = 1 AND %13 THEN 1 ELSE 0 END AS Import,"
            "  CASE WHEN %12 THEN 1 ELSE 0 END AS TaxareInversa FROM TvaDoc t),"
            " %8, %11,"
            " BazaDoc AS (SELECT %9, sum(CASE WHEN Std = 1 THEN DEBIT END) AS BITVA,"
            "  sum(CASE WHEN Std = 0 THEN DEBIT END) AS BITVANeex, sum(BazaCota) AS BazaCota"
            "  FROM (SELECT *, 0 AS BazaCota FROM BazaLinii UNION ALL SELECT * FROM BazaLibera) b"
            "  GROUP BY %9)"
            " SELECT d.DATAINR AS DataInr, d.DOC AS Doc, d.NUME AS Nume, d.CODFISCAL AS CodFiscal,"
            "  d.Tert AS Tert, d.IDF AS IDF, d.NDI AS NDI,"
            "  coalesce(t.Total, 0) - %14 AS TotalDoc,"
            "  coalesce(v.TVA, 0) AS TVA, b.BITVA AS BITVA, coalesce(v.TVANeEx, 0) AS TVANeEx,"
            "  b.BITVANeex AS BITVANeex, coalesce(v.TVANed, 0) AS TVANed,"
            "  coalesce(f.Import, 0) AS Importat, %10 AS CSTVA,"
            "  coalesce(f.TaxareInversa, 0) AS TaxareInversa"
            " FROM Docs d LEFT JOIN Totaluri t ON %4 LEFT JOIN TvaDoc v ON %5"
            " LEFT JOIN BazaDoc b ON %6 LEFT JOIN Forme f ON %15")
            .arg(docs, total, tva, acelasiDocumentNota(QStringLiteral("t"), QStringLiteral("d")),
                 acelasiDocumentNota(QStringLiteral("v"), QStringLiteral("d")),
                 acelasiDocumentNota(QStringLiteral("b"), QStringLiteral("d")),
                 cheieDocument(QStringLiteral("t")), bazaLinii(c),
                 cheieDocument(QStringLiteral("b")),
                 platform::laBanSql(QStringLiteral("t.Total - ") + importDin +
                                    QStringLiteral(" + coalesce(b.BITVA, 0) - coalesce(v.TVA, 0)"
                                                   " - coalesce(v.TVANeEx, 0)"
                                                   " + coalesce(b.BITVANeex, 0)")),
                 libere, notaTaxareInversa({QStringLiteral("t"), true}),
                 tvaPlatitaLaVama(p, {QStringLiteral("t"), true}), importDin,
                 acelasiDocumentNota(QStringLiteral("f"), QStringLiteral("d")));
    return {sql, p.valori()};
}

QStringList sumeDocumentCumparare() {
    return {
        QStringLiteral("TotalDoc"), QStringLiteral("TVA"),       QStringLiteral("BITVA"),
        QStringLiteral("TVANeEx"),  QStringLiteral("BITVANeex"), QStringLiteral("CSTVA"),
        QStringLiteral("TVANed"),   QStringLiteral("Importat"),  QStringLiteral("TaxareInversa")};
}

}  // namespace vat
