/*
 * Works out what a choice in an account or partner picker puts on a document line, without
 * touching the grid or the database. Results come back as values: a refusal text inside
 * AlegereCont, or an empty optional when there is nothing to write.
 */
#include "data/PickerChoice.h"

#include <QStringList>

using platform::Variant;

namespace data {

namespace {

constexpr int kLungimeExplicatie = 25;

QString text(const Variant& valoare) {
    return valoare.isNull() || valoare.isEmpty() ? QString() : valoare.toText();
}

}  // namespace

AlegereCont alegeCont(bool potrivit, const QString& legat, const QString& refuzLipsa) {
    AlegereCont ales;
    if (!potrivit) {
        ales.refuz = refuzLipsa;
        ales.casetaSistem = true;
        return ales;
    }
    const qsizetype liniuta = legat.indexOf(QLatin1Char('-'));
    // Only the first dash divides: "401-Furnizori - interni" gives the account "401" and the title
    // "Furnizori - interni"; without a dash the whole text is the account.
    ales.cont = liniuta < 0 ? legat : legat.left(liniuta);
    ales.titlu = liniuta < 0 ? QString() : legat.mid(liniuta + 1);
    // The account and title stay filled in beside this refusal, so `refuz` has to be tested before
    // they are used.
    if (ales.cont.size() < 3)
        ales.refuz =
            QStringLiteral("Va rugam selectati un cont corespunzator (minim 3 caractere) !");
    return ales;
}

std::optional<QString> explicatieDinTitlu(const Variant& camp, const QString& titlu) {
    if (!text(camp).isEmpty()) return std::nullopt;
    // An empty title still gives a value, the empty text, unlike the filled cell above, which
    // gives none.
    return titlu.left(kLungimeExplicatie);
}

std::optional<QString> explicatieDinTert(const Variant& numeTert) {
    const QString nume = text(numeTert);
    if (nume.isEmpty()) return std::nullopt;
    return nume.left(kLungimeExplicatie);
}

std::optional<TertPeLinie> tertPeLinie(const Variant& cont, const QString& cod, const QString& nume,
                                       ContPrimesteTert primesteTert,
                                       const RadaciniConturi& radacini) {
    const QString contText = text(cont);
    if (contText.isEmpty() || !primesteTert(contText, radacini)) return std::nullopt;
    bool numar = false;
    // The whole code must read as a number: "0012" is written as 12, while "12A" stays text.
    const qlonglong codNumeric = cod.toLongLong(&numar);
    return TertPeLinie{numar ? Variant(codNumeric) : Variant(cod), nume};
}

std::optional<QString> interogareTerti(const QString& tipuri) {
    if (tipuri.isEmpty()) return std::nullopt;
    QStringList litere;
    for (const QChar tip : tipuri) litere << QLatin1Char('\'') + tip + QLatin1Char('\'');
    // For the kinds "CF" the list becomes IN ('C', 'F'). In SQL a Null operand makes the whole ||
    // result Null, so each ifnull keeps the other part visible.
    return QStringLiteral(
               "SELECT ifnull(NUME, '') || ' ' || ifnull(CodVechi, '') AS Nume, COD "
               "FROM vu_ter WHERE TIP IN (%1) ORDER BY NUME")
        .arg(litere.join(QStringLiteral(", ")));
}

}  // namespace data
