// Cash withdrawn from the bank or deposited at it, through internal transfers (581).
#include "MasterData.h"
#include "Planner.h"

namespace bench {

// The day's share of the transfers, spread evenly over the days, before the day's documents.
void Planner::transferCash(int day) {
    const std::int64_t due =
        cashTransfers_ * (day + 1) / static_cast<std::int64_t>(period_.days.size());
    while (transfersMade_ < due && !budget_.done()) {
        Draft note = cashTransfer(day);
        if (!commit(note)) return;
        ++transfersMade_;
    }
}

// A receipt into the cash account from 581, or a payment out of it to 581.
Planner::Draft Planner::cashTransfer(int day) {
    const bool in = random_.chance(500);
    Draft note = draft(in ? NoteKind::CashReceipt : NoteKind::CashPayment, day);
    const Cents value = amount(10000, 2000000);
    const int phrase = in ? kCashWithdrawn : kCashDeposited;
    fixed(note, chart_.account(QLatin1String(journalAccount(note.note.kind, Currency::Lei))), value,
          in, phrase);
    fixed(note, chart_.account(QStringLiteral("581")), value, !in, phrase);
    return note;
}

}  // namespace bench
