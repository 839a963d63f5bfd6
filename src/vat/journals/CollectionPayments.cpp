#include "vat/journals/CollectionPayments.h"

#include "data/OpenLines.h"
#include "platform/Rounding.h"
#include "vat/journals/BillsOfExchange.h"

namespace vat {

namespace {

// What a line "y" of a document of "q" is, each a condition over both, its values bound once.
struct LiniePlata {
    QString alPartenerului;  // "y" is of the document's partner
    QString achitare;        // the side that settles the partner's line: DEBIT on purchases
    QString datorie;         // the document's own side
    QString liniiDocument;   // over "x": a line of the document with its partner
    QString propriu;         // "y" is a line of the document's own notes
    QString peContDocument;  // "y" is on the account of one of the document's lines
    QString efect;           // "y" is on a bill's account
    QString cuEfect;         // "y"'s note holds a line of a bill of its partner and reference
};

// The document's lines with its partner are those of its notes, or for a carried document its
// flagged lines of its reference in the opening note, itself no payment. A line of the bank's
// bill accounts without partner is of the sale of its reference.
LiniePlata liniePlata(ParametriSql& p, Parte parte, bool reportate) {
    LiniePlata l;
    const bool cumparari = parte == Parte::Cumparari;
    // The line under `alias` of the partner `tert` (the column written `coloana`).
    const auto alPartenerului = [&](const QString& alias, const QString& coloana,
                                    const QString& tert) {
        const QString acelasi = QStringLiteral("%1 = %2").arg(coloana, tert);
        if (cumparari) return acelasi;
        return QStringLiteral("(%1 OR (%2.TERT IS NULL AND %3))")
            .arg(acelasi, alias,
                 incepeCuOricare(p, alias + QStringLiteral(".CONT"), conturiEfecteBanca()));
    };
    // The unary "+" keeps the planner off the partner index.
    l.alPartenerului =
        alPartenerului(QStringLiteral("y"), QStringLiteral("+y.TERT"), QStringLiteral("q.Tert"));
    l.achitare = cumparari ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT");
    l.datorie = cumparari ? QStringLiteral("CREDIT") : QStringLiteral("DEBIT");
    l.liniiDocument =
        reportate
            ? QStringLiteral("x.NDI = q.NDI AND x.TERT = q.Tert AND x.TVAINC <> 0 AND %1 = %2")
                  .arg(data::referintaGrup(QStringLiteral("x")),
                       data::cheieReferintaSql(QStringLiteral("q.DOC")))
            : QStringLiteral("x.DATAINR = q.DATAINR AND x.TERT = q.Tert AND x.DOC = q.DOC");
    l.propriu = reportate ? QStringLiteral("y.NDI = q.NDI")
                          : QStringLiteral("y.DOC = q.DOC AND y.DATAINR = q.DATAINR");
    // Sought in the ContDataTert index alone.
    l.peContDocument =
        QStringLiteral("EXISTS (SELECT 1 FROM Vu_LINII x WHERE x.CONT = y.CONT AND %1)")
            .arg(l.liniiDocument);
    l.efect = incepeCuOricare(p, QStringLiteral("y.CONT"), conturiEfecte(parte));
    l.cuEfect =
        QStringLiteral(
            "EXISTS (SELECT 1 FROM Vu_LINII b WHERE b.NDI = y.NDI AND %1 AND %2 AND %3 = %4)")
            .arg(alPartenerului(QStringLiteral("b"), QStringLiteral("+b.TERT"),
                                QStringLiteral("y.TERT")),
                 incepeCuOricare(p, QStringLiteral("b.CONT"), conturiEfecte(parte)),
                 data::referintaGrup(QStringLiteral("b")),
                 data::referintaGrup(QStringLiteral("y")));
    return l;
}

// What "y" pays of the document. Outside the document's own notes, a bill's line, or a line of
// the document's account in a note with a bill's line, moves the debt between the partner's
// account and the bill: it counts net of its other side, so that accepting, renewing, handing
// to the bank or giving back the bill pays nothing, and paying, collecting or endorsing it pays;
// any other line its settling side. In the document's currency a line pays its currency at the
// document's own rate (the lei over the currency of its lines on its side, read through the DOC
// index, or for a carried document the partner's): the share it pays is its currency over the
// document's, whatever the day's lei; in lei, or in a currency the document has none of, its lei.
QString sumaPlatita(const LiniePlata& l, bool reportate) {
    const QString mutare = QStringLiteral("NOT (%1) AND (%2 OR (y.%3 <> 0 AND %4))")
                               .arg(l.propriu, l.efect, l.datorie, l.cuEfect);
    const QString moneda = data::monedaLinie(QStringLiteral("y"));
    const QString liniiDupaNumar =
        reportate ? QStringLiteral("+") + l.liniiDocument
                  : QStringLiteral("x.DOC = q.DOC AND +x.DATAINR = q.DATAINR AND +x.TERT = q.Tert");
    const QString curs =
        QStringLiteral("(SELECT sum(x.%1) / nullif(%2, 0) FROM Vu_LINII x WHERE %3 AND %4 = %5)")
            .arg(l.datorie, platform::laBanSql(QStringLiteral("sum(x.DEV%1)").arg(l.datorie)),
                 liniiDupaNumar, data::monedaLinie(QStringLiteral("x")), moneda);
    const auto valoare = [&](const QString& lei, const QString& valuta) {
        return QStringLiteral("CASE WHEN %1 <> 'LEI' THEN coalesce((%2) * %3, %4) ELSE %4 END")
            .arg(moneda, valuta, curs, lei);
    };
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END")
        .arg(mutare,
             valoare(QStringLiteral("y.%1 - y.%2").arg(l.achitare, l.datorie),
                     QStringLiteral("y.DEV%1 - y.DEV%2").arg(l.achitare, l.datorie)),
             valoare(QStringLiteral("y.") + l.achitare, QStringLiteral("y.DEV") + l.achitare));
}

}  // namespace

QString platiDocumente(ParametriSql& p, const CerereJurnal& c, const QString& total,
                       const QDate& panaLa, bool reportate) {
    const bool cumparari = c.parte == Parte::Cumparari;
    const ConturiCheie& k = c.conturi;
    const LiniePlata l = liniePlata(p, c.parte, reportate);
    const QString tva = incepeCuOricare(
        p, QStringLiteral("s.CONT"), {cumparari ? k.tvaCumparare : k.tvaVanzare, k.tvaNeexigibila});
    const QString tvaInapoi =
        cumparari ? QStringLiteral("s.CREDIT - s.DEBIT") : QStringLiteral("s.DEBIT - s.CREDIT");
    // A line "y" of the document's partner, other than the opening note's for a carried
    // document: on the settling side, on the account of one of the document's lines or a bill's;
    // or on the other side where it moves the debt. In a bank journal, whose statements hold no
    // credit note, or in an entry that gives back no VAT of the side on balance: a credit note
    // lowers the document itself. The unary "+" keeps the planner off the date index.
    const QString linie =
        QStringLiteral(
            "%14 AND %1 <> 0 AND +y.DATAINR >= %2 AND +y.DATAINR < %3%4"
            " AND ((y.%5 <> 0 AND (%7 OR %6))"
            " OR (y.%8 <> 0 AND NOT (%9) AND (%6 OR (%7 AND %10))))"
            " AND (y.JURNAL IN (SELECT COD FROM Vu_JUR WHERE TIP = %11)"
            " OR (SELECT %12 FROM Vu_LINII s WHERE s.NDI = y.NDI"
            " AND ifnull(s.ID_Formula, -1) = ifnull(y.ID_Formula, -1) AND %13) <= 0)")
            .arg(platform::laBanSql(total), p.leaga(c.inceputExercitiu), p.leaga(panaLa.addDays(1)),
                 reportate ? QStringLiteral(" AND y.NDI <> q.NDI") : QString(), l.achitare, l.efect,
                 l.peContDocument, l.datorie, l.propriu, l.cuEfect, p.leaga(QStringLiteral("B")),
                 platform::laBanSql(QStringLiteral("total(%1)").arg(tvaInapoi)), tva,
                 l.alPartenerului);
    const QString coloane = QStringLiteral(
                                "q.DOC AS DOC, q.DATAINR AS DATAINR, q.IDF AS IDF, q.NDI AS NDI,"
                                " y.DATAINR AS Data, y.DOC AS DocPlata, y.NDI AS NotaPlata,"
                                " y.NRLINIE AS NRLINIE, %1 AS Suma")
                                .arg(sumaPlatita(l, reportate));
    // Each document's lines sought by its number through the MARCA index, among the references
    // that begin with the number's ASCII beginning; the few references that begin with white
    // space or beyond ASCII read once through the same index and matched to the documents (an
    // empty reference matches none).
    return QStringLiteral(
               "SELECT %1 FROM q CROSS JOIN Vu_LINII y ON y.MARCA >= ref_key_bound(%4, 0)"
               " AND y.MARCA < ref_key_bound(%4, 1) AND y.MARCA >= '!' AND y.MARCA < char(128)"
               " AND %3 = %4 WHERE %4 <> '' AND %2"
               " UNION ALL SELECT %1 FROM Vu_LINII y CROSS JOIN q ON %3 = %4"
               " WHERE (y.MARCA > '' AND y.MARCA < '!' OR y.MARCA >= char(128)) AND %4 <> ''"
               " AND %2")
        .arg(coloane, linie, data::referintaGrup(QStringLiteral("y")),
             data::cheieReferintaSql(QStringLiteral("q.DOC")));
}

}  // namespace vat
