#include "data/KeyAccounts.h"

#include "data/ParametriSocietate.h"

namespace data {

bool incepeCuRadacina(const QString& cont, const QString& radacina) {
    return cont.startsWith(radacina, Qt::CaseInsensitive);
}

bool incepeCuPrimeleDoua(const QString& cont, const QString& radacina) {
    return incepeCuRadacina(cont, radacina.left(2));
}

bool primeleDouaIncepCu(const QString& cont, const QString& radacina) {
    return incepeCuRadacina(cont.left(2), radacina);
}

RadaciniConturi RadaciniConturi::curente() {
    return {ContClienti,  ContFurnizori, ContFurnizoriImobilizari,
            ContDebitori, ContCreditori, ContAvansTrezorerie};
}

}  // namespace data
