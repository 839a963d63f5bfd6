#include "vat/journals/SalesDocuments.h"

#include <QStringList>

#include "platform/Rounding.h"
#include "vat/journals/NoteShapes.h"

namespace vat {

namespace {

// An amount to the ban, for comparing it.
QString ban(const char* suma) { return platform::laBanSql(QLatin1String(suma)); }

// An entry holding a settlement line (over "s" and its journal "j") is no sale: a collection,
// an advance, a clearing with suppliers or a cash receipt. The client line that a reversal
// credits (STORNO of the run's line "l") settles nothing, nor the client's and the supplier's
// lines of a sale and a purchase of one partner in one note.
QString liniiDecontareVanzari(ParametriSql& p, const ConturiCheie& k) {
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
    return decontareFaraVanzareCumparare(p, k, conditii.join(QStringLiteral(" OR ")));
}

// The advances invoiced to clients: their credit is a sale's base.
const QString kAvansClienti = QStringLiteral("419");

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

// A line's debit that makes its document's total (over "l"), else Null.
QString debitTotal(ParametriSql& p, const CerereJurnal& c) {
    return QStringLiteral("CASE WHEN %1 AND %2 THEN l.DEBIT END")
        .arg(liniiTotal(p, c),
             faraLiniiDecontare(QStringLiteral("l"), liniiDecontareVanzari(p, c.conturi)));
}

// A revenue credit's column (over "l"): an associated account's root kind, else at a reduced
// rate 'N' (BITVANeex), else, but for 75 accounts, 'S' (BITVA); Null for other lines. An
// advance invoiced (419) counts as revenue. An associated account's rate reads as 0, so its kind
// decides first.
QString coloanaVenit(ParametriSql& p, const CerereJurnal& c) {
    const QString cont = QStringLiteral("l.CONT");
    return QStringLiteral(
               "CASE WHEN %1 <> 0 THEN coalesce((SELECT min(a.ID_TipRadacina) FROM"
               " Asocieri_Radacini_Conturi a WHERE a.Cont = l.CONT), CASE WHEN NOT (%2 OR %3 OR %6)"
               " THEN NULL WHEN %4 THEN 'N' WHEN NOT %5 THEN 'S' END) END")
        .arg(ban("l.CREDIT"), incepeCu(p, cont, QString::number(c.clasaVenituri)),
             incepeCu(p, cont, QStringLiteral("472")), altaCota(p, c, QStringLiteral("l.COTATVA")),
             incepeCu(p, cont, QStringLiteral("75")), incepeCu(p, cont, kAvansClienti));
}

// 1 on a collected VAT line (over "l", `tva` its condition, `cota` its rate) that no other line
// of its document, outside the rates' accounts, names by its rate or by its TVA_LINREF (typed
// without the VAT button, which puts both on the revenue line), else 0.
QString tvaLibera(const QString& tva, const QString& cota) {
    return QStringLiteral(
               "CASE WHEN %1 AND NOT EXISTS (SELECT 1 FROM temp.%3 x WHERE x.DOC = l.DOC"
               " AND x.DATAINR = l.DATAINR AND x.NDI = l.NDI"
               " AND ifnull(x.ID_Formula, -1) = ifnull(l.ID_Formula, -1)"
               " AND (x.COTATVA = %2 OR (x.TVA_LINREF = l.TVA_LINREF AND x.CONT <> l.CONT))"
               " AND NOT EXISTS (SELECT 1 FROM vu_COTE c WHERE c.CONT = x.CONT)) THEN 1 ELSE 0 END")
        .arg(tva, cota, kLiniiRulare);
}

// A collected VAT credit (over "l"): the account of a rate, in the standard set, with VAT on
// collection also the non-exigible one.
QString creditTva(ParametriSql& p, const CerereJurnal& c) {
    const ConturiCheie& k = c.conturi;
    const QString cont = QStringLiteral("l.CONT");
    QString conturi = incepeCu(p, cont, k.tvaVanzare);
    if (c.laIncasare) conturi += QStringLiteral(" OR ") + incepeCu(p, cont, k.tvaNeexigibila);
    return QStringLiteral(
               "%1 <> 0 AND (%2) AND EXISTS (SELECT 1 FROM vu_COTE c WHERE c.CONT = l.CONT)")
        .arg(ban("l.CREDIT"), conturi);
}

// The sums of a document's lines (columns of "l" made by documenteVanzare): revenue by column,
// collected VAT under its rate, the reduced rates in TVANeex, every rate standard with VAT on
// collection.
QString sumeDocument(ParametriSql& p, const CerereJurnal& c) {
    QStringList sume;
    const char* radacini[] = {"Export", "ScuDD", "SfaraDD", "ExportFaraDD"};
    for (int tip = 0; tip < 4; ++tip)
        sume << QStringLiteral("sum(CASE WHEN l.col = %1 THEN l.CREDIT ELSE 0 END) AS %2")
                    .arg(p.leaga(tip), QString::fromLatin1(radacini[tip]));
    sume << QStringLiteral("sum(CASE WHEN l.col = 'S' THEN l.CREDIT END) AS BITVA")
         << QStringLiteral("sum(CASE WHEN l.col = 'N' THEN l.CREDIT END) AS BITVANeex");
    const QString alta = altaCota(p, c, QStringLiteral("l.cota"));
    const QString standard =
        c.laIncasare ? QStringLiteral("1") : QStringLiteral("l.cota IS NOT NULL");
    sume << QStringLiteral("sum(CASE WHEN %1 THEN 0 WHEN %2 THEN l.CreditTva ELSE 0 END) AS TVA")
                .arg(alta, standard)
         << QStringLiteral("sum(CASE WHEN %1 THEN l.CreditTva ELSE 0 END) AS TVANeex").arg(alta);
    // The VAT tied to no revenue line, and the standard column's revenue without a rate.
    const QString faraCota = QStringLiteral("l.col = 'S' AND coalesce(l.COTATVA, 0) = 0");
    const QString laCota = platform::laBanSql(QStringLiteral("l.CreditTva * 100 / l.cota"));
    sume << QStringLiteral("sum(CASE WHEN %1 THEN l.CREDIT END) AS BazaLibera").arg(faraCota)
         << QStringLiteral(
                "sum(CASE WHEN l.col = 'S' AND NOT (%1) THEN l.CREDIT END) AS BazaLegata")
                .arg(faraCota)
         << QStringLiteral("count(DISTINCT CASE WHEN l.TvaLiber = 1 THEN l.cota END) AS CoteLibere")
         << QStringLiteral("max(CASE WHEN l.TvaLiber = 1 THEN NOT (%1) END) AS StdLiber").arg(alta)
         << QStringLiteral("sum(CASE WHEN l.TvaLiber = 1 AND NOT (%1) THEN %2 END) AS CalculS")
                .arg(alta, laCota)
         << QStringLiteral("sum(CASE WHEN l.TvaLiber = 1 AND (%1) THEN %2 END) AS CalculN")
                .arg(alta, laCota);
    return sume.join(QStringLiteral(", "));
}

// A rate group's base (`bazaLegata` over "d", its rate's revenue, `std` 1 for the standard
// group), with VAT tied to no revenue line (CoteLibere): of one rate and the revenue without a
// rate other than 0 in bani, that revenue goes to the VAT's group; otherwise each such VAT
// line's base is its VAT at its rate (`calcul`) and that revenue stays outside the bases.
QString bazaGrup(const QString& bazaLegata, int std, const QString& calcul) {
    return QStringLiteral(
               "coalesce(%1, 0) + CASE WHEN d.CoteLibere = 1 AND %2 <> 0 THEN CASE"
               " WHEN d.StdLiber = %3 THEN d.BazaLibera ELSE 0 END ELSE coalesce(%4, 0) END")
        .arg(bazaLegata, platform::laBanSql(QStringLiteral("d.BazaLibera")))
        .arg(std)
        .arg(calcul);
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

void intoarceStornariVanzari(platform::db::Connection& db, const CerereJurnal& c) {
    const ConturiCheie& k = c.conturi;
    ParametriSql p;
    const QString credit =
        QStringLiteral("%1 AND %2 <> 0").arg(conturiTotal(p, k), ban("l.CREDIT"));
    // An advance debited is the base its credit note takes back, no client's debit.
    QString debit = QStringLiteral("%1 AND NOT ").arg(conturiTotal(p, k));
    debit += QStringLiteral("%1 AND %2 <> 0")
                 .arg(incepeCu(p, QStringLiteral("l.CONT"), kAvansClienti), ban("l.DEBIT"));
    const QString vanzare =
        QStringLiteral("%1 AND %2 <> 0")
            .arg(incepeCuOricare(p, QStringLiteral("l.CONT"),
                                 {k.tvaVanzare, QString::number(c.clasaVenituri),
                                  QStringLiteral("472"), kAvansClienti}),
                 ban("l.DEBIT"));
    db.execute(intoarceIntrari(credit, debit, vanzare), p.valori());
}

InterogareSql documenteVanzare(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                               const QDate& panaLa, const QString& numai) {
    ParametriSql p;
    // One pass over the journal's lines: each line's debit to the total, revenue column and VAT
    // rate, summed per document.
    const QString tva = creditTva(p, c);
    const QString linie =
        QStringLiteral(
            "%1 AS DebitTotal, %2 AS col, CASE WHEN %3 THEN l.CREDIT END AS CreditTva,"
            " CASE WHEN %3 THEN %4 END AS cota, %5 AS TvaLiber")
            .arg(debitTotal(p, c), coloanaVenit(p, c), tva, cotaLinie(QStringLiteral("l")),
                 tvaLibera(tva, cotaLinie(QStringLiteral("l"))));
    const QString sume = QStringLiteral("sum(l.DebitTotal) AS Total, ") + sumeDocument(p, c);
    const QString sql =
        QStringLiteral(
            "SELECT d.DATAINR AS DataInr, d.DOC AS Doc, d.NUME AS Nume, d.CODFISCAL AS CodFiscal,"
            " d.Tert, d.IDF, d.NDI, d.Total AS TotalDoc, d.ScuDD, d.Export, d.SfaraDD,"
            " CASE WHEN d.CoteLibere = 0 THEN d.BITVA ELSE %3 END AS BITVA,"
            " coalesce(d.TVA, 0) AS TVA, coalesce(d.TVANeex, 0) AS TVANeex,"
            " CASE WHEN d.CoteLibere = 0 THEN d.BITVANeex ELSE %4 END AS BITVANeex,"
            " d.ExportFaraDD FROM (%1) d WHERE %2 <> 0")
            .arg(documente(p, jurnal, de, panaLa, linieClient(p, c), sume, linie, numai),
                 ban("d.Total"),
                 bazaGrup(QStringLiteral("d.BazaLegata"), 1, QStringLiteral("d.CalculS")),
                 bazaGrup(QStringLiteral("d.BITVANeex"), 0, QStringLiteral("d.CalculN")));
    return {sql, p.valori()};
}

QStringList sumeDocumentVanzare() {
    return {
        QStringLiteral("TotalDoc"), QStringLiteral("ScuDD"),     QStringLiteral("Export"),
        QStringLiteral("SfaraDD"),  QStringLiteral("BITVA"),     QStringLiteral("TVA"),
        QStringLiteral("TVANeex"),  QStringLiteral("BITVANeex"), QStringLiteral("ExportFaraDD")};
}

}  // namespace vat
