#pragma once

#include <QString>
#include <vector>

#include "platform/Variant.h"

// The partner items held in a currency whose lei no rate of the currency gives
// (data::articolNecitit), as the revaluation and the year reopening name them.
namespace closing {

struct ArticolNecitit {
    QString cont;
    platform::Variant tert;
    QString numeTert;
    QString marca;
    QString cod;  // the item's currency
    double valuta = 0;
    double lei = 0;
};

// `inceput` (what was done with them), then each item on its line, "account partner reference:
// currency code, lei lei" (the parts it has), then `ceFaceti`.
QString articoleNecitite(const QString& inceput, const std::vector<ArticolNecitit>& articole,
                         const QString& ceFaceti);

// What to do with an item whose lei no rate gives: book its difference on 665 or 765 in
// "Diverse" or correct its lei (no full stop).
QString corectatiValoarea();

}  // namespace closing
