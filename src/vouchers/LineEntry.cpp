#include "vouchers/LineEntry.h"

#include "vouchers/LineCounters.h"
#include "vouchers/PartnerAccounts.h"

using platform::Variant;

namespace vouchers {

namespace {

constexpr int kLungimeExplicatie = 25;

}  // namespace

QString textCelula(const Variant& valoare) {
    return valoare.isNull() || valoare.isEmpty() ? QString() : valoare.toText();
}

QString refuzSuma(const Variant& valoare) {
    if (valoare.isNumber() || (!valoare.isNull() && valoare.isNumeric())) return {};
    return QStringLiteral("Va rugam introduceti o valoare numerica !");
}

AlegereCont alegeCont(bool potrivit, const QString& afisat, const QString& legat) {
    AlegereCont ales;
    if (!potrivit) {
        ales.refuz = QStringLiteral("Contul ") + afisat +
                     QStringLiteral(" nu exista in lista ! Contul nu se poate adauga !");
        ales.casetaSistem = true;
        return ales;
    }
    const qsizetype liniuta = legat.indexOf(QLatin1Char('-'));
    ales.cont = liniuta < 0 ? legat : legat.left(liniuta);
    ales.titlu = liniuta < 0 ? QString() : legat.mid(liniuta + 1);
    if (ales.cont.size() < 3)
        ales.refuz =
            QStringLiteral("Va rugam selectati un cont corespunzator (minim 3 caractere) !");
    return ales;
}

ContPeLinie AdaugaCont(const AlegereCont& ales, const Variant& explicatie, LineCounters& contoare,
                       const data::RadaciniConturi& radacini) {
    ContPeLinie linie;
    linie.cont = ales.cont;
    if (textCelula(explicatie).isEmpty()) linie.expl = ales.titlu.left(kLungimeExplicatie);
    linie.nrLinie = contoare.iaNrLinie();
    linie.linRef = contoare.iaLinRef();
    linie.contCuTert = ContCuTert(ales.cont, radacini);
    return linie;
}

QString refuzTert(bool potrivit, const QString& afisat) {
    if (potrivit) return {};
    return QStringLiteral("Tertul ") + afisat + QStringLiteral(" nu exista in lista !");
}

std::optional<TertPeLinie> AdaugaTert(const Variant& cont, const QString& cod, const QString& nume,
                                      const data::RadaciniConturi& radacini) {
    const QString contText = textCelula(cont);
    if (contText.isEmpty() || !ContPrimesteTert(contText, radacini)) return std::nullopt;
    bool numar = false;
    const qlonglong codNumeric = cod.toLongLong(&numar);
    return TertPeLinie{numar ? Variant(codNumeric) : Variant(cod), nume};
}

std::optional<QString> explicatieDinTert(const Variant& numeTert) {
    const QString nume = textCelula(numeTert);
    if (nume.isEmpty()) return std::nullopt;
    return nume.left(kLungimeExplicatie);
}

ImpliciteLinie impliciteLaScriere(const Variant& docExplicatie, const Variant& marca,
                                  const Variant& cont, const QString& doc,
                                  const data::RadaciniConturi& radacini) {
    ImpliciteLinie implicite;
    if (textCelula(docExplicatie).isEmpty()) implicite.docExplicatie = doc;
    if (textCelula(marca).isEmpty() && ContCuReferinta(textCelula(cont), radacini))
        implicite.marca = doc;
    return implicite;
}

}  // namespace vouchers
