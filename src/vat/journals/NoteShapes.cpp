/*
 * Builds the SQL conditions by which the journal statements tell what a note does with its VAT,
 * and fills the TEMP table that some of them read. Conditions on a single line become correlated
 * EXISTS tests over Vu_LINII, their values bound in the caller's ParametriSql, so a fragment
 * belongs in the statement run with that same object. The reverse charge and the sale-and-purchase
 * verdicts weigh all lines of an entry together, so formeNoteRulare works them out beforehand and
 * stores them. It must have run on the same connection before a statement that holds one of those
 * verdicts.
 */
#include "vat/journals/NoteShapes.h"

#include <QStringList>
#include <map>
#include <utility>

#include "platform/db/Recordset.h"
#include "vat/CustomsAccounts.h"
#include "vat/NoteShape.h"

namespace vat {

namespace {

// The ID_Formula of the note's entry, -1 when empty.
QString formulaNotei(const NotaSql& nota) {
    // In SQL an empty ID_Formula equals nothing, not even another empty one; -1 on both sides lets
    // such lines meet as one entry.
    return nota.idf ? QStringLiteral("%1.IDF").arg(nota.alias)
                    : QStringLiteral("ifnull(%1.ID_Formula, -1)").arg(nota.alias);
}

// A line "ln" of the note meets `conditie`.
QString liniaNotei(const NotaSql& nota, const QString& conditie) {
    // The parentheses around %3 matter: callers pass bare OR chains, which would otherwise escape
    // the NDI and ID_Formula tests. The outer alias must not be "ln", or the line would be
    // compared with itself.
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM Vu_LINII ln WHERE ln.NDI = %1.NDI"
               " AND ifnull(ln.ID_Formula, -1) = %2 AND (%3))")
        .arg(nota.alias, formulaNotei(nota), conditie);
}

QString contNotei(ParametriSql& p, const QString& radacina) {
    return incepeCu(p, QStringLiteral("ln.CONT"), radacina);
}

QString partenerNotei(ParametriSql& p) {
    return QStringLiteral("ln.TERT IS NOT NULL OR (%1 AND NOT %2)")
        .arg(contNotei(p, kClasaTerti), contNotei(p, kDecontariStat));
}

// A line of a partner or a base line.
QString partenerSauBaza(ParametriSql& p) {
    return QStringLiteral("%1 OR %2").arg(partenerNotei(p), contBaza(p, QStringLiteral("ln.CONT")));
}

// A request's account as the prefix a note's shape reads; none when empty.
QStringList prefixCont(const QString& cont) {
    return cont.isEmpty() ? QStringList() : QStringList{cont};
}

// The notes dated from `de` to before `dupa` with lines on both VAT accounts, or more: a SELECT of
// their NDI. The kept notes count every line under 4427 and 4426; their condition is that of
// their index NoteTvaCitite, word for word.
QString noteCuAmbeleTva(ParametriSql& p, const ConturiCheie& k, const QDate& de,
                        const QDate& dupa) {
    const auto sub = [](const QString& cont, QLatin1String pastrat) {
        return cont.startsWith(pastrat, Qt::CaseInsensitive);
    };
    // Accounts at or below the kept ones qualify: 4427.01 with 4426 takes the index, while 442 is
    // wider than what was counted and goes to the lines. The kept counts may then select too many
    // notes, which formeNoteRulare narrows by the request's own accounts.
    if (sub(k.tvaVanzare, QLatin1String("4427")) && sub(k.tvaCumparare, QLatin1String("4426")))
        return QStringLiteral(
                   "SELECT NDI FROM Vu_NOTE_TVA WHERE DATAINR >= %1 AND DATAINR < %2 AND"
                   " (NINCHIDERE > 0 OR NVAMA > 0 OR NPARTENER = 0 OR (NCOLECTATA > 0 AND"
                   " NDEDUCTIBILA > 0)) AND NCOLECTATA > 0 AND NDEDUCTIBILA > 0")
            .arg(p.leaga(de), p.leaga(dupa));
    // Only the collected account is sought here; notes without deductible VAT are dropped once
    // their entries are read.
    return QStringLiteral(
               "SELECT DISTINCT NDI FROM Vu_LINII WHERE DATAINR >= %1 AND DATAINR < %2 AND %3")
        .arg(p.leaga(de), p.leaga(dupa), incepeCu(p, QStringLiteral("CONT"), k.tvaVanzare));
}

// The verdict `coloana` of kFormeNote on the entry `nota`.
QString formaNotei(const NotaSql& nota, const char* coloana) {
    // An entry without a row reads as false, so the table needs to hold only positive verdicts.
    // The column name is pasted into the text, not bound.
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM temp.%1 f WHERE f.NDI = %2.NDI AND f.IDF = %3"
               " AND f.%4 <> 0)")
        .arg(kFormeNote, nota.alias, formulaNotei(nota), QLatin1String(coloana));
}

}  // namespace

QString contBaza(ParametriSql& p, const QString& cont) {
    return QStringLiteral("(%1 AND NOT %2)")
        .arg(incepeCuOricare(p, cont, claseBaza()), incepeCu(p, cont, kTvaNedeductibila));
}

QString cuPartener(ParametriSql& p, const NotaSql& nota) {
    return liniaNotei(nota, partenerNotei(p));
}

QString cuTvaDeductibila(ParametriSql& p, const ConturiCheie& k, const NotaSql& nota) {
    return liniaNotei(nota, contNotei(p, k.tvaCumparare));
}

QString tvaPlatitaLaVama(ParametriSql& p, const NotaSql& nota) {
    // A customs line decides alone, even beside a supplier's line. A bank line counts only while
    // the entry has no partner or base line: deductible VAT against bank qualifies, but adding a
    // line on 371 ends it.
    const QString vama = contNotei(p, kContVama);
    const QString trezorerie = incepeCuOricare(p, QStringLiteral("ln.CONT"), conturiTrezorerie());
    // Most notes have neither line: theirs are read once.
    return QStringLiteral("(%1 AND (%2 OR (%3 AND NOT %4)))")
        .arg(liniaNotei(nota, QStringLiteral("%1 OR %2").arg(vama, trezorerie)),
             liniaNotei(nota, vama), liniaNotei(nota, trezorerie),
             liniaNotei(nota, partenerSauBaza(p)));
}

void formeNoteRulare(platform::db::Connection& db, const CerereJurnal& c, const QDate& de,
                     const QDate& panaLa) {
    // A TEMP table lives as long as its connection, so an earlier run's verdicts may still be
    // there.
    db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(kFormeNote));
    db.execute(QStringLiteral("CREATE TEMP TABLE %1 (NDI INTEGER NOT NULL, IDF INTEGER NOT NULL,"
                              " TaxareInversa INTEGER NOT NULL, VanzareCumparare INTEGER NOT NULL,"
                              " PRIMARY KEY (NDI, IDF))")
                   .arg(kFormeNote));
    const ConturiCheie& k = c.conturi;
    // The journal run requires only its own side's VAT account, so the other may be empty here.
    // The table already exists by now, and the verdicts simply read as false.
    if (k.tvaVanzare.isEmpty() || k.tvaCumparare.isEmpty()) return;
    const ConturiForma conturi(prefixCont(k.tvaVanzare), prefixCont(k.tvaCumparare),
                               prefixCont(k.tvaNeexigibila));
    ParametriSql p;
    // The upper bound is exclusive: a period ending 31 March reads dates before 1 April.
    const QString note = noteCuAmbeleTva(p, k, de, panaLa.addDays(1));
    std::map<std::pair<qint64, qint64>, FormaCitita> forme;
    // The period selects notes, not lines, so a chosen note is read whole. A line whose journal is
    // not in Vu_JUR stays, with FEL 0.
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT l.NDI, ifnull(l.ID_Formula, -1), l.CONT, l.TERT IS NOT NULL,"
                            " l.DEBIT, l.CREDIT, coalesce(j.FEL, 0) FROM Vu_LINII l"
                            " LEFT JOIN Vu_JUR j ON j.COD = l.JURNAL WHERE l.NDI IN (%1)")
                 .arg(note),
             p.valori());
         !r.eof(); r.moveNext())
        conturi.adauga(forme[{r.value(0).toInt64(), r.value(1).toInt64()}],
                       r.value(2).textOrEmpty(), r.value(3).toBool(), r.value(4).toDouble(),
                       r.value(5).toDouble(), r.value(6).toInt());
    for (const auto& [intrare, f] : forme) {
        // Notes were chosen by NDI, but the shape belongs to an entry: collected VAT under one
        // ID_Formula and deductible VAT under another do not make a pair.
        if (!f.forma.colectata || !f.forma.deductibila) continue;
        const bool inversa = taxareInversa(f.forma);
        const bool vanzare = vanzareSiCumparare(f.forma);
        if (inversa || vanzare)
            db.execute(QStringLiteral("INSERT INTO temp.%1 VALUES (?, ?, ?, ?)").arg(kFormeNote),
                       {intrare.first, intrare.second, inversa ? 1 : 0, vanzare ? 1 : 0});
    }
}

QString notaTaxareInversa(const NotaSql& nota) { return formaNotei(nota, "TaxareInversa"); }

QString notaVanzareCumparare(const NotaSql& nota) { return formaNotei(nota, "VanzareCumparare"); }

QString decontareFaraVanzareCumparare(ParametriSql& p, const ConturiCheie& k,
                                      const QString& conditie) {
    // The exclusion covers the whole condition, hence its parentheses: a client's or supplier's
    // line of such a note never settles, whichever branch it met, while its other lines still can.
    return QStringLiteral("(%1) AND NOT (%2 AND %3)")
        .arg(conditie,
             incepeCuOricare(p, QStringLiteral("s.CONT"),
                             {k.clienti, k.furnizori, k.furnizoriImobilizari}),
             notaVanzareCumparare({QStringLiteral("s")}));
}

}  // namespace vat
