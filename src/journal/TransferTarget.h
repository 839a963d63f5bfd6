#pragma once

// The entry windows a reopened note goes back to, by the letter that names them: B bank, R cash,
// D vouchers, C purchase invoice, V sale invoice.
namespace journal {

enum class TransferTarget { Bank, Cash, Voucher, Purchase, Sale };

}  // namespace journal
