/*
 * Derives a request's layout and kind, and gathers the key accounts from the company parameters in
 * the member order of ConturiCheie.
 */
#include "vat/journals/JournalRequest.h"

#include "data/ParametriSocietate.h"

namespace vat {

Macheta CerereJurnal::macheta() const {
    if (laIncasare) return Macheta::Incasare;
    return omf1372 ? Macheta::Omf1372 : Macheta::Model2007;
}

ConturiCheie conturiSocietate() {
    return {data::ContFurnizori,       data::ContFurnizoriImobilizari,
            data::ContClienti,         data::ContDebitori,
            data::ContCreditori,       data::ContCasa,
            data::ContAvansTrezorerie, data::ContTVACumparare,
            data::ContTVAVanzare,      data::ContTVANeexigibila};
}

QString tipMacheta(Parte parte, Macheta macheta) {
    const QString litera = parte == Parte::Cumparari ? QStringLiteral("C") : QStringLiteral("V");
    // Order 1372 and collection both give "C1" or "V1", so machetaGrila needs laIncasare as well
    // to tell them apart.
    return macheta == Macheta::Model2007 ? litera : litera + QLatin1Char('1');
}

}  // namespace vat
