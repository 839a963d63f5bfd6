#pragma once

#include <QString>
#include <QStringList>

// What tells a note that pays VAT at customs, read alike by the purchase journal and the VAT
// return: deductible VAT against one of these accounts in a note without a partner.
namespace vat {

// The accounts a note credits when it pays VAT at customs: customs duties (446), bank, cash.
inline QStringList conturiPlataVama() {
    return {QStringLiteral("446"), QStringLiteral("512"), QStringLiteral("531")};
}

// A partner account: of class 4 outside the settlements with the state (44).
inline const QString kClasaTerti = QStringLiteral("4");
inline const QString kDecontariStat = QStringLiteral("44");

}  // namespace vat
