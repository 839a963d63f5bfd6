#pragma once

#include <QString>
#include <QStringList>

// What a note does with its VAT, read alike by the VAT journals and the VAT return (NoteShape.h).
// A note's lines are read together (the journals read an entry: NDI and ID_Formula):
// - a partner: a line with TERT, or on a partner account (class 4 outside 44);
// - a base line: on an asset, stock or expense account (classes 2, 3, 6) other than the
//   non-deductible VAT's 635;
// - VAT paid at customs: deductible VAT in a note with a line on customs duties (446), whatever
//   its partner; or deductible VAT alone against a bank or cash account: a note without partner
//   and without base line with a line on 512 or 531. A note with its own base line paid by bank
//   or cash is a domestic purchase;
// - a reverse charge: a note with lines on both the deductible and the collected VAT accounts
//   and a partner or a base line (the invoice and its VAT self-assessed in one note), whose
//   partner lines carry no VAT: a sale and a purchase of one partner in one note are none.
namespace vat {

// Customs duties: a note with a line here pays its deductible VAT at customs.
inline const QString kContVama = QStringLiteral("446");

// Bank and cash: deductible VAT alone against one of these is VAT paid at customs.
inline QStringList conturiTrezorerie() { return {QStringLiteral("512"), QStringLiteral("531")}; }

// A partner account: of class 4 outside the settlements with the state (44).
inline const QString kClasaTerti = QStringLiteral("4");
inline const QString kDecontariStat = QStringLiteral("44");

// The classes of a purchase's base lines, and the account of non-deductible VAT, which is none.
inline QStringList claseBaza() {
    return {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6")};
}
inline const QString kTvaNedeductibila = QStringLiteral("635");

// The revenues: a sale's base lines.
inline const QString kClasaVenituri = QStringLiteral("7");

}  // namespace vat
