#include "vat/journals/Collection.h"

#include "platform/Rounding.h"
#include "vat/journals/CollectionPayments.h"
#include "vat/journals/ColumnAssignment.h"

namespace vat {

namespace {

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
    // have their own payments. Paid before the period and in it, and the period's latest payment:
    // of the notes that paid it something, not those that moved its debt onto a bill.
    const QString cheie = QStringLiteral("DOC, DATAINR, IDF, NDI");
    const QString note =
        QStringLiteral(
            "SELECT %1, Data, NotaPlata, min(DocPlata) AS DocPlata, max(NRLINIE) AS NRLINIE,"
            " sum(Suma) AS Suma FROM Plati GROUP BY %1, NotaPlata, Data")
            .arg(cheie);
    // To the ban: what was paid before, and what was paid to the period's end less that.
    const QString inainte =
        QStringLiteral("sum(CASE WHEN Data < %1 THEN Suma ELSE 0 END)").arg(inceput);
    const QString sume = QStringLiteral(
                             "SELECT %1, %2 AS Inainte, %3 - %2 AS InPerioada"
                             " FROM PlatiNote GROUP BY %1")
                             .arg(cheie, platform::laBanSql(inainte),
                                  platform::laBanSql(QStringLiteral("sum(Suma)")));
    const QString ultima = QStringLiteral(
                               "SELECT %2, DocPlata, Data, row_number() OVER (PARTITION BY %2"
                               " ORDER BY Data DESC, NotaPlata DESC, NRLINIE DESC) AS Nr"
                               " FROM PlatiNote WHERE Data >= %1 AND %3 <> 0")
                               .arg(inceput, cheie, platform::laBanSql(QStringLiteral("Suma")));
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
    r.interogare.sql =
        QStringLiteral(
            "WITH q AS (%1), Plati AS (%2), PlatiNote AS (%8), Sume AS (%3),"
            " Ultima AS (%4) SELECT q.*, %5 FROM q LEFT JOIN Sume s ON %6"
            " LEFT JOIN Ultima u ON %7 AND u.Nr = 1")
            .arg(documente.sql, plati, sume, ultima, coloane,
                 acelasiDocumentNota(QStringLiteral("s"), QStringLiteral("q")),
                 acelasiDocumentNota(QStringLiteral("u"), QStringLiteral("q")), note);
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
    // What the period paid makes exigible no more than was still pending at its start.
    const QString platit = QStringLiteral(
        "(CASE WHEN TOTAL <= 0 OR COL10 <= TOTAL - SOLDI THEN COL10"
        " WHEN TOTAL > SOLDI THEN TOTAL - SOLDI ELSE 0 END)");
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
