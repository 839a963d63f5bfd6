#include "vat/journals/Collection.h"

#include "data/OpenLines.h"
#include "platform/Rounding.h"
#include "vat/journals/ColumnAssignment.h"

namespace vat {

namespace {

// The settlements of the documents of "q" (columns DOC, DATAINR, IDF, NDI, Tert) dated from the
// fiscal year's start to `panaLa`, one row per settling line (cuPlati), `total` over "q".
QString platiDocumente(ParametriSql& p, const CerereJurnal& c, const QString& total,
                       const QDate& panaLa, bool reportate = false) {
    const bool cumparari = c.parte == Parte::Cumparari;
    const ConturiCheie& k = c.conturi;
    const QString suma = cumparari ? QStringLiteral("y.DEBIT") : QStringLiteral("y.CREDIT");
    const QString tva = incepeCuOricare(
        p, QStringLiteral("s.CONT"), {cumparari ? k.tvaCumparare : k.tvaVanzare, k.tvaNeexigibila});
    const QString tvaInapoi =
        cumparari ? QStringLiteral("s.CREDIT - s.DEBIT") : QStringLiteral("s.DEBIT - s.CREDIT");
    // A line "y" of the document's partner, on the settling side, on the account of one of the
    // document's lines with that partner (sought in the ContDataTert index alone; for a carried
    // document, a flagged line of its reference in the opening note, itself no payment), in a bank
    // journal, whose statements hold no credit note, or in an entry that gives back no VAT of
    // the side on balance: a credit note lowers the document itself. The unary "+" keeps the
    // planner off the partner and date indexes.
    const QString document =
        reportate ? QStringLiteral(
                        "y.NDI <> q.NDI AND EXISTS (SELECT 1 FROM Vu_LINII x WHERE x.NDI = q.NDI"
                        " AND x.CONT = y.CONT AND x.TERT = q.Tert AND x.TVAINC <> 0 AND %1 = %2)")
                        .arg(data::referintaGrup(QStringLiteral("x")),
                             data::cheieReferintaSql(QStringLiteral("q.DOC")))
                  : QStringLiteral(
                        "EXISTS (SELECT 1 FROM Vu_LINII x WHERE x.CONT = y.CONT"
                        " AND x.DATAINR = q.DATAINR AND x.TERT = q.Tert AND x.DOC = q.DOC)");
    const QString decontare =
        QStringLiteral(
            "+y.TERT = q.Tert AND %1 <> 0 AND %2 <> 0 AND +y.DATAINR >= %3 AND +y.DATAINR < %4"
            " AND %8"
            " AND (y.JURNAL IN (SELECT COD FROM Vu_JUR WHERE TIP = %7)"
            " OR (SELECT %5 FROM Vu_LINII s WHERE s.NDI = y.NDI"
            " AND ifnull(s.ID_Formula, -1) = ifnull(y.ID_Formula, -1) AND %6) <= 0)")
            .arg(suma, platform::laBanSql(total), p.leaga(c.inceputExercitiu),
                 p.leaga(panaLa.addDays(1)),
                 platform::laBanSql(QStringLiteral("total(%1)").arg(tvaInapoi)), tva,
                 p.leaga(QStringLiteral("B")), document);
    const QString coloane = QStringLiteral(
                                "q.DOC AS DOC, q.DATAINR AS DATAINR, q.IDF AS IDF, q.NDI AS NDI,"
                                " y.DATAINR AS Data, y.DOC AS DocPlata, y.NDI AS NotaPlata,"
                                " y.NRLINIE AS NRLINIE, %1 AS Suma")
                                .arg(suma);
    // Each document's lines sought by its number through the MARCA index, from the number to
    // the same with blanks after it; the few references that begin with a blank read once and
    // matched to the documents.
    return QStringLiteral(
               "SELECT %1 FROM q CROSS JOIN Vu_LINII y ON y.MARCA >= trim(q.DOC)"
               " AND y.MARCA < trim(q.DOC) || '!' AND %3 = %4"
               " WHERE trim(q.DOC) <> '' AND %2"
               " UNION ALL SELECT %1 FROM Vu_LINII y CROSS JOIN q ON %3 = %4"
               " WHERE y.MARCA > ' ' AND y.MARCA < '!' AND trim(q.DOC) <> '' AND %2")
        .arg(coloane, decontare, data::referintaGrup(QStringLiteral("y")),
             data::cheieReferintaSql(QStringLiteral("q.DOC")));
}

// The key of a partner's document, whatever its notes' formula: its notes without partner stay
// apart.
const QString kCheieDocumentPartener =
    QStringLiteral("n.DOC, n.DATAINR, n.Tert, CASE WHEN n.Tert IS NULL THEN n.NDI END");

}  // namespace

InterogareSql noteUnite(const InterogareSql& documente, const QStringList& sume) {
    QStringList coloane;
    for (const QString& suma : sume) coloane << QStringLiteral("sum(n.%1) AS %1").arg(suma);
    // With min(NDI) the other columns are read from the first note.
    return {QStringLiteral(
                "SELECT n.DataInr AS DataInr, n.Doc AS Doc, n.Nume AS Nume,"
                " n.CodFiscal AS CodFiscal, n.Tert AS Tert, n.IDF AS IDF, min(n.NDI) AS NDI, %1"
                " FROM (%2) n WHERE %3 <> 0 GROUP BY %4")
                .arg(coloane.join(QStringLiteral(", ")), documente.sql,
                     platform::laBanSql(QStringLiteral("n.TotalDoc")), kCheieDocumentPartener),
            documente.params};
}

DocumenteCuPlati cuPlati(const InterogareSql& documente, const CerereJurnal& c,
                         const QString& jurnal, const QString& total, bool reportate) {
    const bool cumparari = c.parte == Parte::Cumparari;
    ParametriSql p(documente.params);
    const QString inceput = p.leaga(c.inceput);
    const QString plati = platiDocumente(p, c, total, c.sfarsit, reportate);
    // Per document, its note in the key: two partners' documents of one number and date each
    // have their own payments. Paid before the period and in it, and the period's latest payment.
    const QString cheie = QStringLiteral("DOC, DATAINR, IDF, NDI");
    const QString sume = QStringLiteral(
                             "SELECT %2,"
                             " sum(CASE WHEN Data < %1 THEN Suma ELSE 0 END) AS Inainte,"
                             " sum(CASE WHEN Data >= %1 THEN Suma ELSE 0 END) AS InPerioada"
                             " FROM Plati GROUP BY %2")
                             .arg(inceput, cheie);
    const QString ultima = QStringLiteral(
                               "SELECT %2, DocPlata, Data, row_number() OVER (PARTITION BY %2"
                               " ORDER BY Data DESC, NotaPlata DESC, NRLINIE DESC) AS Nr"
                               " FROM Plati WHERE Data >= %1")
                               .arg(inceput, cheie);
    const QString faraPartener = QStringLiteral("CASE WHEN q.Tert IS NULL THEN ");
    QString coloane = QStringLiteral(
                          "%1%2 ELSE coalesce(s.InPerioada, 0) END AS PlatitInPerioada,"
                          " %1 0 ELSE coalesce(s.Inainte, 0) END AS PlatitInainte,"
                          " %1q.DOC ELSE u.DocPlata END AS DocUltimaPlata,"
                          " %1q.DATAINR ELSE u.Data END AS DataUltimaPlata")
                          .arg(faraPartener, total);
    DocumenteCuPlati r;
    r.coloane = {QStringLiteral("COL10"), QStringLiteral("SOLDI"), QStringLiteral("DOCPL"),
                 QStringLiteral("DATAPL")};
    r.expresii = {QStringLiteral("PlatitInPerioada"), QStringLiteral("PlatitInainte"),
                  QStringLiteral("DocUltimaPlata"), QStringLiteral("DataUltimaPlata")};
    if (cumparari && reportate) {
        coloane += QStringLiteral(", -1 AS Semnalat");
    } else if (cumparari) {
        // A purchase's partner is that of its first line with one (documenteCumparare).
        const QString jurnalLeg = p.leaga(jurnal);
        coloane += QStringLiteral(
                       ", CASE WHEN EXISTS (SELECT 1 FROM temp.%1 t WHERE t.DOC = q.DOC"
                       " AND t.DATAINR = q.DATAINR"
                       " AND t.JURNAL = %2 AND t.TVAINC <> 0 AND CASE WHEN q.Tert IS NULL"
                       " THEN t.NDI = q.NDI ELSE %3 = q.Tert END)"
                       " THEN -1 ELSE 0 END AS Semnalat")
                       .arg(kLiniiRulare, jurnalLeg,
                            partenerDocument(p, QStringLiteral("t"), jurnal, QStringLiteral("1")));
    }
    if (cumparari) {
        r.coloane << QStringLiteral("TVAINC");
        r.expresii << QStringLiteral("Semnalat");
    }
    r.interogare.sql = QStringLiteral(
                           "WITH q AS (%1), Plati AS (%2), Sume AS (%3), Ultima AS (%4)"
                           " SELECT q.*, %5 FROM q LEFT JOIN Sume s ON %6"
                           " LEFT JOIN Ultima u ON %7 AND u.Nr = 1")
                           .arg(documente.sql, plati, sume, ultima, coloane,
                                acelasiDocumentNota(QStringLiteral("s"), QStringLiteral("q")),
                                acelasiDocumentNota(QStringLiteral("u"), QStringLiteral("q")));
    r.interogare.params = p.valori();
    return r;
}

void lasaDeschise(platform::db::Connection& db, const CerereJurnal& c,
                  const InterogareSql& documente, const QString& total) {
    ParametriSql p(documente.params);
    const QString cheie = QStringLiteral("DOC, DATAINR, IDF, NDI");
    const QString totalDocument = QStringLiteral("q.") + total;
    db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(kDocumenteDeschise));
    db.execute(QStringLiteral(
                   "CREATE TEMP TABLE %1 AS WITH n AS (%2), q AS (SELECT n.DOC AS DOC,"
                   " n.DATAINR AS DATAINR, n.IDF AS IDF, min(n.NDI) AS NDI, n.Tert AS Tert,"
                   " sum(n.%3) AS %3 FROM n WHERE n.Tert IS NOT NULL GROUP BY %4), Plati AS (%5),"
                   " Sume AS (SELECT %6, sum(Suma) AS Platit FROM Plati GROUP BY %6),"
                   " Deschise AS (SELECT q.* FROM q LEFT JOIN Sume s ON %7 WHERE %8 > 0)"
                   " SELECT %9 FROM n JOIN Deschise d ON n.DOC = d.DOC AND n.DATAINR = d.DATAINR"
                   " AND n.Tert = d.Tert")
                   .arg(kDocumenteDeschise, documente.sql, total, kCheieDocumentPartener,
                        platiDocumente(p, c, totalDocument, c.inceput.addDays(-1)), cheie,
                        acelasiDocumentNota(QStringLiteral("s"), QStringLiteral("q")),
                        platform::laBanSql(
                            QStringLiteral("%1 - coalesce(s.Platit, 0)").arg(totalDocument)),
                        cheieDocument(QStringLiteral("n"))),
               p.valori());
}

void incheieIncasare(platform::db::Connection& db, const CerereJurnal& c) {
    const bool cumparari = c.parte == Parte::Cumparari;
    const QString tabel = tabelJurnal(c.parte);
    // Amounts are compared in bani.
    const auto ban = [](const QString& suma) { return platform::laBanSql(suma); };
    // Purchases of a supplier outside VAT on collection are exigible whole.
    const QString faraIncasare = cumparari ? QStringLiteral("TVAINC = 0 OR ") : QString();
    const platform::db::Params params{platform::Variant(c.utilizator),
                                      platform::Variant(c.inceput)};

    db.execute(QStringLiteral("DELETE FROM %1 WHERE UTILIZATOR = ?1 AND DATA < ?2 AND"
                              " (DATAPL < ?2 OR %2%3 = 0 OR %4 < 0 OR %5 <= 0)")
                   .arg(tabel, faraIncasare, ban(QStringLiteral("COL7")),
                        ban(QStringLiteral("TOTAL")), ban(QStringLiteral("TOTAL - SOLDI"))),
               params);

    // A part of the total split into base and VAT in the document's proportion of each to its
    // total: a document whose total holds more than its base and VAT (exempt or export revenue)
    // makes no more VAT exigible or pending than it carries.
    const auto parteDin = [](const QString& parte, const QString& coloana) {
        return QStringLiteral("(%1) * %2 / TOTAL").arg(parte, coloana);
    };
    const QString platit = QStringLiteral("COL10");
    const QString neplatit = QStringLiteral("TOTAL - COL10 - SOLDI");
    const QString exigibil = QStringLiteral("%1(%2 = 0 AND %3 < 0)")
                                 .arg(faraIncasare, ban(platit), ban(QStringLiteral("COL6")));
    const QString fara = cumparari ? QStringLiteral("WHEN TVAINC = 0 THEN 0 ") : QString();
    const QString cuBaza = QStringLiteral("%1 <> 0 AND %2 <> 0")
                               .arg(ban(QStringLiteral("COL6")), ban(QStringLiteral("TOTAL")));
    const QString cuPlata = QStringLiteral("%1 > 0 AND %2").arg(ban(platit), cuBaza);
    const QString cuRest = QStringLiteral("%1 > 0 AND %2").arg(ban(neplatit), cuBaza);
    db.execute(QStringLiteral("UPDATE %1 SET"
                              " COL11 = CASE WHEN %2 THEN COL6 WHEN %3 THEN %4 ELSE 0 END,"
                              " COL12 = CASE WHEN %2 THEN COL7 WHEN %3 THEN %5 ELSE 0 END,"
                              " COL13 = CASE %6WHEN %7 THEN %8 ELSE 0 END,"
                              " COL14 = CASE %6WHEN %7 THEN %9 ELSE 0 END"
                              " WHERE UTILIZATOR = ?1")
                   .arg(tabel, exigibil, cuPlata, parteDin(platit, QStringLiteral("COL6")),
                        parteDin(platit, QStringLiteral("COL7")), fara, cuRest,
                        parteDin(neplatit, QStringLiteral("COL6")),
                        parteDin(neplatit, QStringLiteral("COL7"))),
               {params.front()});
}

}  // namespace vat
