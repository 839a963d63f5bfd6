#include "vat/journals/NoteShapes.h"

#include "vat/CustomsAccounts.h"

namespace vat {

namespace {

// A line "ln" of the note meets `conditie`.
QString liniaNotei(const NotaSql& nota, const QString& conditie) {
    const QString formula = nota.idf ? QStringLiteral("%1.IDF").arg(nota.alias)
                                     : QStringLiteral("ifnull(%1.ID_Formula, -1)").arg(nota.alias);
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM Vu_LINII ln WHERE ln.NDI = %1.NDI"
               " AND ifnull(ln.ID_Formula, -1) = %2 AND (%3))")
        .arg(nota.alias, formula, conditie);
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
    return QStringLiteral("(%1 OR (%2 AND NOT %3))")
        .arg(liniaNotei(nota, contNotei(p, kContVama)),
             liniaNotei(nota, incepeCuOricare(p, QStringLiteral("ln.CONT"), conturiTrezorerie())),
             liniaNotei(nota, partenerSauBaza(p)));
}

QString taxareInversa(ParametriSql& p, const ConturiCheie& k, const NotaSql& nota) {
    // The collected VAT first: few purchases have it.
    return QStringLiteral("(%1 AND %2 AND %3)")
        .arg(liniaNotei(nota, contNotei(p, k.tvaVanzare)), cuTvaDeductibila(p, k, nota),
             liniaNotei(nota, partenerSauBaza(p)));
}

}  // namespace vat
