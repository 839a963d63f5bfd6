#include "vat/journals/Collection.h"

#include "data/OpenLines.h"
#include "vat/journals/ColumnAssignment.h"

namespace vat {

namespace {

// The payment lines of the document under `alias` dated from `de` to before `panaLa`, as the
// FROM and WHERE of a select over "y". The reference is sought through the MARCA index: equal
// to the number, or among the references that begin with a blank; the unary "+" keeps the
// planner off the account, date and partner indexes, which select far more lines.
QString platiDocument(ParametriSql& p, const QString& alias, const QString& de,
                      const QString& panaLa) {
    const QString numar = QStringLiteral("ltrim(%1.DOC)").arg(alias);
    return QStringLiteral(
               "FROM Vu_LINII y WHERE %1 AND (y.MARCA = %2 OR (y.MARCA > ' ' AND y.MARCA < '!'))"
               " AND %3 = %2 AND %3 <> '' AND +y.DATAINR >= %4 AND +y.DATAINR < %5"
               " AND EXISTS (SELECT 1 FROM Vu_LINII z WHERE z.NDI = y.NDI"
               " AND +z.TERT = %6.Tert AND %7 = %2)")
        .arg(incepeCu(p, QStringLiteral("+y.CONT"), QStringLiteral("5")), numar,
             data::referintaLinie(QStringLiteral("y")), de, panaLa, alias,
             data::referintaLinie(QStringLiteral("z")));
}

}  // namespace

ColoaneIncasare coloaneIncasare(ParametriSql& p, const CerereJurnal& c, const QString& jurnal,
                                const QString& alias, const QString& total) {
    const bool cumparari = c.parte == Parte::Cumparari;
    const QString suma = cumparari ? QStringLiteral("y.CREDIT") : QStringLiteral("y.DEBIT");
    const QString inceput = p.leaga(c.inceput);
    const QString inainte = platiDocument(p, alias, p.leaga(c.inceputExercitiu), inceput);
    const QString inPerioada = platiDocument(p, alias, inceput, p.leaga(c.sfarsit.addDays(1)));
    const QString faraPartener = QStringLiteral("CASE WHEN %1.Tert IS NULL THEN ").arg(alias);
    // The column of the period's latest payment.
    const auto ultimaPlata = [&](const QString& coloana) {
        return QStringLiteral(
                   "%1%2.%3 ELSE (SELECT y.%3 %4 ORDER BY y.DATAINR DESC, y.NDI DESC,"
                   " y.NRLINIE DESC LIMIT 1) END")
            .arg(faraPartener, alias, coloana, inPerioada);
    };
    // The sum of the payments, or `faraPlati` for a document without partner.
    const auto sumaPlatilor = [&](const QString& faraPlati, const QString& plati) {
        return QStringLiteral("%1%2 ELSE (SELECT coalesce(sum(%3), 0) %4) END")
            .arg(faraPartener, faraPlati, suma, plati);
    };

    ColoaneIncasare r;
    r.coloane = {QStringLiteral("COL10"), QStringLiteral("SOLDI"), QStringLiteral("DOCPL"),
                 QStringLiteral("DATAPL")};
    r.expresii = {sumaPlatilor(total, inPerioada), sumaPlatilor(QStringLiteral("0"), inainte),
                  ultimaPlata(QStringLiteral("DOC")), ultimaPlata(QStringLiteral("DATAINR"))};
    if (cumparari) {
        r.coloane << QStringLiteral("TVAINC");
        // Read through the DOC index.
        r.expresii << QStringLiteral(
                          "CASE WHEN EXISTS (SELECT 1 FROM Vu_LINII t WHERE t.DOC = %1.DOC"
                          " AND +t.DATAINR = %1.DATAINR AND ifnull(t.ID_Formula, -1) = %1.IDF"
                          " AND t.JURNAL = %2 AND t.TVAINC <> 0) THEN -1 ELSE 0 END")
                          .arg(alias, p.leaga(jurnal));
    }
    return r;
}

void incheieIncasare(platform::db::Connection& db, const CerereJurnal& c) {
    const bool cumparari = c.parte == Parte::Cumparari;
    const QString tabel = tabelJurnal(c.parte);
    // Purchases of a supplier outside VAT on collection are exigible whole.
    const QString faraIncasare = cumparari ? QStringLiteral("TVAINC = 0 OR ") : QString();
    const platform::db::Params params{platform::Variant(c.utilizator),
                                      platform::Variant(c.inceput)};

    db.execute(QStringLiteral("DELETE FROM %1 WHERE UTILIZATOR = ?1 AND DATA < ?2 AND"
                              " (DATAPL < ?2 OR %2COL7 = 0 OR TOTAL < 0 OR TOTAL <= SOLDI)")
                   .arg(tabel, faraIncasare),
               params);

    // A part of the total split into base and VAT in the document's proportion of each to its
    // total: a document whose total holds more than its base and VAT (exempt or export revenue)
    // makes no more VAT exigible or pending than it carries.
    const auto parteDin = [](const QString& parte, const QString& coloana) {
        return QStringLiteral("(%1) * %2 / TOTAL").arg(parte, coloana);
    };
    const QString platit = QStringLiteral("COL10");
    const QString neplatit = QStringLiteral("TOTAL - COL10 - SOLDI");
    const QString exigibil = QStringLiteral("%1(COL10 = 0 AND COL6 < 0)").arg(faraIncasare);
    const QString fara = cumparari ? QStringLiteral("WHEN TVAINC = 0 THEN 0 ") : QString();
    const QString cuPlata = QStringLiteral("COL10 > 0 AND COL6 <> 0 AND TOTAL <> 0");
    const QString cuRest = QStringLiteral("%1 > 0 AND COL6 <> 0 AND TOTAL <> 0").arg(neplatit);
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
