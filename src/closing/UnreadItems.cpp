#include "closing/UnreadItems.h"

#include <QStringList>

#include "platform/Format.h"

namespace closing {

QString articoleNecitite(const QString& inceput, const std::vector<ArticolNecitit>& articole,
                         const QString& apoi) {
    QStringList randuri{inceput};
    for (const ArticolNecitit& a : articole)
        randuri << QStringLiteral("%1 %2 %3: %4 %5, %6 lei")
                       .arg(a.cont, a.numeTert, a.marca, platform::formatNumber(a.valuta, 2), a.cod,
                            platform::formatNumber(a.lei, 2));
    randuri << QStringLiteral(
                   "Inregistrati in Diverse diferenta de curs a fiecarui document (665 sau 765) "
                   "sau corectati-i valoarea in lei") +
                   apoi;
    return randuri.join(QLatin1Char('\n'));
}

}  // namespace closing
