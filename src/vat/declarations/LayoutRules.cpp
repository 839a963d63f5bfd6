/*
 * Judges operands, row numbers and failed writes from plain values, with no database access.
 */
#include "vat/declarations/LayoutRules.h"

#include "vat/declarations/ReturnRows.h"

namespace vat::declarations {

const QString kOperandNenumeric =
    QStringLiteral("Valoare nenumerica-Pentru total trebuie rand nu cont!");

const QString kRandFaraCelule =
    QStringLiteral("Un rand de detaliu cu operanzi trebuie sa aiba Valoare sau TVA!");

std::optional<QString> refuzOperand(const RandOperand& rand, const platform::Variant& operand) {
    const QString text = operand.textOrEmpty().trimmed();
    double number = 0;
    // The tests run in this order: a total row refuses "abc" as not numeric, blanks count as empty
    // and are refused silently, and only a real text reaches the test of the row's cells.
    if (rand.tip.textOrEmpty() == QLatin1String("T") && !text.isEmpty() &&
        !platform::parseRomanianNumber(text, &number))
        return kOperandNenumeric;
    if (text.isEmpty()) return QString();
    if (faraCelule(rand)) return kRandFaraCelule;
    return std::nullopt;
}

bool faraCelule(const RandOperand& rand) {
    return rand.tip.textOrEmpty() == QLatin1String("D") && Celula{{}, rand.valAcc}.nuSeAplica() &&
           Celula{{}, rand.tvaAcc}.nuSeAplica();
}

bool numarRandValid(const platform::Variant& numar) {
    if (numar.isNull()) return true;
    if (!numar.isNumber()) return false;
    const double value = numar.toDouble();
    // The cast cuts 12.5 to 12, so the comparison fails; 32768 is whole but above the range.
    return value == static_cast<double>(static_cast<long long>(value)) &&
           value >= kNumarRandMinim && value <= kNumarRandMaxim;
}

bool lipsesteNumarRand(const platform::Error& error) {
    // Matches SQLite's message text, so renaming the table or column here or there breaks the
    // recognition.
    return error.description().contains(QStringLiteral("NOT NULL constraint failed: VU_TROW.NROW"),
                                        Qt::CaseInsensitive);
}

}  // namespace vat::declarations
