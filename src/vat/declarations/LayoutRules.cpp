#include "vat/declarations/LayoutRules.h"

#include "vat/declarations/ReturnRows.h"

namespace vat::declarations {

const QString kOperandNenumeric =
    QStringLiteral("Valoare nenumerica-Pentru total trebuie rand nu cont!");

const QString kOperandFaraCelule =
    QStringLiteral("Randul nu are nici Valoare, nici TVA: operandul nu ar fi citit!");

std::optional<QString> refuzOperand(const RandOperand& rand, const platform::Variant& operand) {
    const QString text = operand.textOrEmpty().trimmed();
    double number = 0;
    if (rand.tip.textOrEmpty() == QLatin1String("T") && !text.isEmpty() &&
        !platform::parseRomanianNumber(text, &number))
        return kOperandNenumeric;
    if (text.isEmpty()) return QString();
    if (rand.tip.textOrEmpty() == QLatin1String("D") && Celula{{}, rand.valAcc}.nuSeAplica() &&
        Celula{{}, rand.tvaAcc}.nuSeAplica())
        return kOperandFaraCelule;
    return std::nullopt;
}

bool numarRandValid(const platform::Variant& numar) {
    if (numar.isNull()) return true;
    if (!numar.isNumber()) return false;
    const double value = numar.toDouble();
    return value == static_cast<double>(static_cast<long long>(value)) &&
           value >= kNumarRandMinim && value <= kNumarRandMaxim;
}

bool lipsesteNumarRand(const platform::Error& error) {
    return error.description().contains(QStringLiteral("NOT NULL constraint failed: VU_TROW.NROW"),
                                        Qt::CaseInsensitive);
}

}  // namespace vat::declarations
