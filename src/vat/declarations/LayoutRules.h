#pragma once

#include <QString>
#include <optional>

#include "platform/Error.h"
#include "platform/Variant.h"

// What the VAT return layout editor accepts, without its widgets.
namespace vat::declarations {

// The refusal of a total row's operand that names no row.
extern const QString kOperandNenumeric;
// The refusal of an operand of a detail row whose cells all do not apply (it would not be read),
// and of the change that leaves a detail row with operands so.
extern const QString kRandFaraCelule;

// The row an operand is typed for: its kind (TROW) and flags (VAL_ACC, TVA_ACC).
struct RandOperand {
    platform::Variant tip;
    platform::Variant valAcc;
    platform::Variant tvaAcc;
};

// The check of an operand typed for `rand`: nullopt accepts it; an empty text refuses it without
// a message (an emptied cell keeps its operand); any other text is the message refusing it. A
// total row ("T") takes only numbers; a detail row any account text, which is not looked up,
// unless neither its amount nor its VAT applies (both flags 0).
std::optional<QString> refuzOperand(const RandOperand& rand, const platform::Variant& operand);

// A detail row neither of whose cells applies (both flags 0): its operands would not be read.
bool faraCelule(const RandOperand& rand);

// The row numbers the computation can hold: 16-bit whole numbers.
inline constexpr int kNumarRandMinim = -32768;
inline constexpr int kNumarRandMaxim = 32767;

// A row number the layout takes: a whole number that fits 16 bits (as the computation reads
// it), or Null (the table refuses the row when it is written).
bool numarRandValid(const platform::Variant& numar);

// The layout table refused a row because it has no number: the editor shows nothing for it.
bool lipsesteNumarRand(const platform::Error& error);

}  // namespace vat::declarations
