#pragma once

#include <QString>

// The VAT closing note of a month as the journal holds it once posted, and the accounts it
// closes.
namespace data {

// The note's document number, and the explanation each of its lines carries.
inline const QString kDocInchidereTva = QStringLiteral("NOTA T.V.A.");
inline const QString kExplInchidereTva = QStringLiteral("INCHIDERE T.V.A");

// `cont` is one the closing brings to zero against `contTva`, the collected or the deductible
// VAT account: its first four characters are those of `contTva`, letter case aside. None for an
// empty `contTva`.
inline bool contInchidereTva(const QString& cont, const QString& contTva) {
    return !contTva.isEmpty() && cont.left(4).compare(contTva.left(4), Qt::CaseInsensitive) == 0;
}

// The accounts the closing brings the month's VAT to: VAT payable (4423) and VAT receivable
// (4424), "23233" and "23234" under the public-sector chart (plan kind 1).
inline QString contTvaDePlata(int tipPlanConturi) {
    return tipPlanConturi == 1 ? QStringLiteral("23233") : QStringLiteral("4423");
}
inline QString contTvaDeRecuperat(int tipPlanConturi) {
    return tipPlanConturi == 1 ? QStringLiteral("23234") : QStringLiteral("4424");
}

}  // namespace data
