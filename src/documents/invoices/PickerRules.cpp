/*
 * Judges a pick and returns the message to show, or an empty text when the choice stands.
 */
#include "documents/invoices/PickerRules.h"

#include "platform/Error.h"
#include "platform/Variant.h"

namespace invoices {

QString refuzCont(const QString& cont) {
    if (cont.size() >= 3) return QString();
    return QStringLiteral("Va rugam selectati un cont corespunzator (minim 3 caractere) !");
}

QString refuzFurnizorImobilizari(const QString& contFurnizoriImobilizari) {
    double numar = 0;
    if (!platform::parseRomanianNumber(contFurnizoriImobilizari.trimmed(), &numar))
        throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    // Any number other than 0 passes, so "404" is accepted and "0" gets the message below.
    if (numar != 0) return QString();
    return QStringLiteral("Trebuie sa selectati furnizorul de imobilizari din Configurare!");
}

}  // namespace invoices
