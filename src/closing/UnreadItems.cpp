/*
 * Formats the message from the items handed in, without reading the database; the caller gives its
 * first and last lines, and corectatiValoarea has a wording for the advice.
 */
#include "closing/UnreadItems.h"

#include <QStringList>

#include "platform/Format.h"

namespace closing {

QString articoleNecitite(const QString& inceput, const std::vector<ArticolNecitit>& articole,
                         const QString& ceFaceti) {
    QStringList randuri{inceput};
    for (const ArticolNecitit& a : articole) {
        QStringList unde{a.cont, a.numeTert, a.marca};
        // Drops the empty parts so that join leaves no doubled space: account 401 without a name,
        // reference F7, gives "401 F7".
        unde.removeAll(QString());
        randuri << QStringLiteral("%1: %2 %3, %4 lei")
                       .arg(unde.join(QLatin1Char(' ')), platform::formatNumber(a.valuta, 2), a.cod,
                            platform::formatNumber(a.lei, 2));
    }
    randuri << ceFaceti;
    return randuri.join(QLatin1Char('\n'));
}

QString corectatiValoarea() {
    return QStringLiteral(
        "Inregistrati in Diverse diferenta de curs a fiecarui document (665 sau 765) sau "
        "corectati-i valoarea in lei");
}

}  // namespace closing
