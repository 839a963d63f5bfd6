#include "vat/journals/RunLines.h"

#include <QStringList>

#include "vat/journals/NoteShapes.h"
#include "vat/journals/PurchaseDocuments.h"
#include "vat/journals/QueryPieces.h"
#include "vat/journals/SalesDocuments.h"

namespace vat {

namespace {

// The journals' kind (TIP) of a side, and that of the other side.
QString tipJurnale(Parte parte) {
    return parte == Parte::Cumparari ? QStringLiteral("C") : QStringLiteral("V");
}
QString tipCealaltaParte(Parte parte) {
    return tipJurnale(parte == Parte::Cumparari ? Parte::Vanzari : Parte::Cumparari);
}

// The condition on a Vu_JUR row that its journal is one of the run's.
QString jurnalAlRularii(ParametriSql& p, const CerereJurnal& c) {
    if (!c.jurnal.isEmpty()) return QStringLiteral("COD = %1").arg(p.leaga(c.jurnal));
    return QStringLiteral("TIP IN (%1, %2)")
        .arg(p.leaga(tipJurnale(c.parte)), p.leaga(QStringLiteral("R")));
}

}  // namespace

platform::db::Recordset jurnaleRulare(platform::db::Connection& db, const CerereJurnal& c) {
    ParametriSql p;
    const QString conditie = jurnalAlRularii(p, c);
    if (!c.jurnal.isEmpty())
        return db.query(
            QStringLiteral("SELECT COD, coalesce(FEL, 0) AS FEL FROM Vu_JUR WHERE %1 ORDER BY COD")
                .arg(conditie),
            p.valori());
    const QString alta = p.leaga(tipCealaltaParte(c.parte));
    const QString obisnuit = p.leaga(c.parte == Parte::Cumparari ? kFelCumparari : kFelVanzari);
    return db.query(QStringLiteral("SELECT COD, CASE WHEN TIP = %2 THEN %3 ELSE coalesce(FEL, 0)"
                                   " END AS FEL FROM Vu_JUR WHERE %1 OR (TIP = %2 AND COD IN"
                                   " (SELECT JURNAL FROM temp.%4)) ORDER BY COD")
                        .arg(conditie, alta, obisnuit, kLiniiRulare),
                    p.valori());
}

bool cuPerioadaAnterioara(const CerereJurnal& c) {
    return c.macheta() == Macheta::Incasare && c.inceputExercitiu.isValid() &&
           c.inceputExercitiu < c.inceput;
}

void copiazaLiniiRulare(platform::db::Connection& db, const CerereJurnal& c) {
    const QStringList coloane = {
        QStringLiteral("NDI"),     QStringLiteral("NRLINIE"),    QStringLiteral("JURNAL"),
        QStringLiteral("DATAINR"), QStringLiteral("CONT"),       QStringLiteral("DEBIT"),
        QStringLiteral("CREDIT"),  QStringLiteral("DOC"),        QStringLiteral("ID_Formula"),
        QStringLiteral("TERT"),    QStringLiteral("TVA_LINREF"), QStringLiteral("COTATVA"),
        QStringLiteral("TVAINC")};
    const QString lista = coloane.join(QStringLiteral(", "));
    db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(kLiniiRulare));
    // The collations of Vu_LINII, so that documents and accounts compare as there.
    db.execute(QStringLiteral(
                   "CREATE TEMP TABLE %1 (NDI INTEGER, NRLINIE INTEGER, JURNAL TEXT COLLATE NOCASE,"
                   " DATAINR DATE, CONT TEXT COLLATE NOCASE, DEBIT REAL, CREDIT REAL,"
                   " DOC TEXT COLLATE NOCASE, ID_Formula INTEGER, TERT INTEGER,"
                   " TVA_LINREF INTEGER, COTATVA REAL, TVAINC INTEGER,"
                   " STORNO INTEGER NOT NULL DEFAULT 0)")
                   .arg(kLiniiRulare));
    // The lines of the run's journals dated from `de` to before `panaLa`, read through the
    // journal and date index.
    const auto linii = [&c](ParametriSql& p, const QDate& de, const QDate& panaLa) {
        return QStringLiteral(
                   "DATAINR >= %1 AND DATAINR < %2 AND JURNAL IN (SELECT COD FROM Vu_JUR WHERE %3)")
            .arg(p.leaga(de), p.leaga(panaLa), jurnalAlRularii(p, c));
    };
    const bool anterioare = cuPerioadaAnterioara(c);
    const bool cumparari = c.parte == Parte::Cumparari;
    ParametriSql p;
    db.execute(QStringLiteral("INSERT INTO temp.%1 (%2) SELECT %2 FROM Vu_LINII WHERE %3")
                   .arg(kLiniiRulare, lista,
                        linii(p, anterioare && !cumparari ? c.inceputExercitiu : c.inceput,
                              c.sfarsit.addDays(1))),
               p.valori());
    if (anterioare && cumparari) {
        // The flagged documents found in one pass over the journals' days, their lines through
        // DOC: the unary "+" keeps the planner off the journal index, which selects far more.
        ParametriSql f;
        db.execute(
            QStringLiteral(
                "INSERT INTO temp.%1 (%2) SELECT l.%3 FROM (SELECT DISTINCT DOC, DATAINR,"
                " ifnull(ID_Formula, -1) AS IDF, JURNAL FROM Vu_LINII WHERE %4 AND TVAINC <> 0) f"
                " JOIN Vu_LINII l ON l.DOC = f.DOC AND +l.DATAINR = f.DATAINR"
                " AND ifnull(l.ID_Formula, -1) = f.IDF AND +l.JURNAL = f.JURNAL")
                .arg(kLiniiRulare, lista, coloane.join(QStringLiteral(", l.")),
                     linii(f, c.inceputExercitiu, c.inceput)),
            f.valori());
    }
    formeNoteRulare(db, c, anterioare ? c.inceputExercitiu : c.inceput, c.sfarsit);
    if (c.jurnal.isEmpty()) {
        // The other side's sales and purchases of one partner in one note, over the same days.
        ParametriSql v;
        db.execute(QStringLiteral(
                       "INSERT INTO temp.%1 (%2) SELECT l.%3 FROM temp.%4 f CROSS JOIN Vu_LINII l"
                       " ON l.NDI = f.NDI AND ifnull(l.ID_Formula, -1) = f.IDF"
                       " WHERE f.VanzareCumparare <> 0 AND l.DATAINR >= %5 AND l.DATAINR < %6"
                       " AND l.JURNAL IN (SELECT COD FROM Vu_JUR WHERE TIP = %7)")
                       .arg(kLiniiRulare, lista, coloane.join(QStringLiteral(", l.")), kFormeNote,
                            v.leaga(anterioare && !cumparari ? c.inceputExercitiu : c.inceput),
                            v.leaga(c.sfarsit.addDays(1)), v.leaga(tipCealaltaParte(c.parte))),
                   v.valori());
    }
    if (cumparari)
        intoarceStornariCumparari(db, c);
    else
        intoarceStornariVanzari(db, c);
    db.execute(
        QStringLiteral("CREATE INDEX temp.%1_Jurnal ON %1 (JURNAL, DATAINR)").arg(kLiniiRulare));
    // A document's lines in their order, for its partner's line (partenerDocument).
    db.execute(QStringLiteral("CREATE INDEX temp.%1_Doc ON %1 (DOC, DATAINR, NDI, NRLINIE)")
                   .arg(kLiniiRulare));
}

}  // namespace vat
