// Bank and cash notes that pay the invoices falling due, and the compensations due.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "MasterData.h"
#include "Planner.h"

namespace bench {

namespace {

// Of the currency documents paid in lei, one in so many without its exchange difference typed
// beside.
constexpr int kWithoutDifferenceEvery = 4;
// Of those paid in lei, the first of so many reversed red, the second black.
constexpr int kReversedEvery = 5;

}  // namespace

void Planner::settleDue(int day) {
    while (!due_.empty() && due_.begin()->first.day == day) {
        auto node = due_.extract(due_.begin());
        const DueKey& key = node.key();
        if (key.channel == Channel::BankEur || key.channel == Channel::BankUsd) {
            for (const Payment& payment : node.mapped()) {
                if (paidInLeiEvery_ == 0 || payment.document % paidInLeiEvery_ != 0) {
                    Draft note = currencyPayment(day, key, payment);
                    commit(note);
                    continue;
                }
                // Now and then typed, reversed red or black and typed again.
                Draft note = currencyPaidInLei(day, key, payment);
                const int reversal = payment.document / paidInLeiEvery_ % kReversedEvery;
                Draft again = note;
                if (!commit(note) || (reversal != 1 && reversal != 2)) continue;
                Draft back = reversed(day, note, reversal == 1);
                if (commit(back)) commit(again);
            }
        } else {
            Draft note = leiPayment(day, key, node.mapped());
            commit(note);
        }
    }
    compensateDue(day);
}

// The partner's invoices due that day, each a partner line and its bank or cash line. As the
// bank and cash registers post them, the bank or cash line carries the reference it pays and no
// partner.
Planner::Draft Planner::leiPayment(int day, const DueKey& key,
                                   const std::vector<Payment>& payments) {
    const bool cash = key.channel == Channel::Cash;
    const NoteKind kind = cash ? (key.receipt ? NoteKind::CashReceipt : NoteKind::CashPayment)
                               : (key.receipt ? NoteKind::BankReceipt : NoteKind::BankPayment);
    Draft note = draft(kind, day);
    const int treasury = chart_.account(QLatin1String(journalAccount(kind, Currency::Lei)));
    std::int16_t pair = 0;
    for (const Payment& payment : payments) {
        ++pair;
        Line& partner = note.add(
            Role::Partner, ledger_.documents[static_cast<std::size_t>(payment.document)].account);
        post(partner, payment.amount, !key.receipt);
        partner.partner = key.partner;
        partner.document = payment.document;
        partner.group = pair;
        Line& money = note.add(Role::Treasury, treasury);
        post(money, payment.amount, key.receipt);
        money.document = payment.document;
        money.group = pair;
        note.settlements.push_back({payment.document, payment.amount, payment.amount});
    }
    return note;
}

Planner::PaidLei Planner::paidLei(int day, const DueKey& key, const Payment& payment) const {
    const Currency currency = key.channel == Channel::BankEur ? Currency::Eur : Currency::Usd;
    const Document& doc = ledger_.documents[static_cast<std::size_t>(payment.document)];
    const double rate =
        period_.rates[static_cast<std::size_t>(currency)][static_cast<std::size_t>(day)];
    const Cents booked = payment.amount == doc.open
                             ? doc.leiOpen
                             : std::min(toLei(payment.amount, doc.rate), doc.leiOpen);
    return {currency, toLei(payment.amount, rate), booked};
}

// A payment in the invoice's currency at the day's rate, as the bank register posts it: the
// partner line takes off the lei the invoice was booked at, the bank line moves the day's lei,
// and the gap between them is an exchange gain or loss that carries the reference and no
// partner.
Planner::Draft Planner::currencyPayment(int day, const DueKey& key, const Payment& payment) {
    const auto [currency, lei, booked] = paidLei(day, key, payment);
    const NoteKind kind = key.receipt ? NoteKind::BankReceipt : NoteKind::BankPayment;
    Draft note = draft(kind, day);
    const Document& doc = ledger_.documents[static_cast<std::size_t>(payment.document)];
    Line& partner = note.add(Role::Partner, doc.account);
    post(partner, payment.amount, booked, !key.receipt);
    partner.partner = key.partner;
    partner.document = payment.document;
    partner.currency = currency;
    Line& money =
        note.add(Role::Treasury, chart_.account(QLatin1String(journalAccount(kind, currency))));
    post(money, payment.amount, lei, key.receipt);
    money.document = payment.document;
    money.currency = currency;
    const Cents difference = lei - booked;
    if (difference != 0) {
        const bool gain = (difference > 0) == key.receipt;
        Line& gap =
            note.add(Role::Difference, chart_.pick(QLatin1String(gain ? "765" : "665"), random_));
        post(gap, std::abs(difference), !gain);
        gap.document = payment.document;
        gap.currency = currency;
    }
    note.settlements.push_back({payment.document, payment.amount, booked});
    return note;
}

// A payment of a currency invoice in lei at the day's rate, typed in "Diverse" under its
// reference: the partner line and the lei bank's, and beside them the difference from the lei
// the invoice was booked at, the partner's line against 665 or 765, which leaves the part paid at
// its book value. Without the difference the partner keeps it, and the invoice is never marked
// settled.
Planner::Draft Planner::currencyPaidInLei(int day, const DueKey& key, const Payment& payment) {
    const auto [currency, lei, booked] = paidLei(day, key, payment);
    Draft note = draft(NoteKind::Sundry, day);
    const Document& doc = ledger_.documents[static_cast<std::size_t>(payment.document)];
    Line& partner = note.add(Role::Partner, doc.account);
    post(partner, lei, !key.receipt);
    partner.partner = key.partner;
    partner.document = payment.document;
    Line& money = note.add(Role::Treasury, leiBank());
    post(money, lei, key.receipt);
    money.document = payment.document;
    const Cents difference = lei - booked;
    const bool typed = payment.document % (paidInLeiEvery_ * kWithoutDifferenceEvery) != 0;
    if (difference != 0 && typed) {
        const bool gain = (difference > 0) == key.receipt;
        Line& own = note.add(Role::Partner, doc.account);
        post(own, std::abs(difference), key.receipt == (difference > 0));
        own.partner = key.partner;
        own.document = payment.document;
        // Its own draw, so that the days' other documents stay as they were.
        Random draw(static_cast<std::uint64_t>(payment.document));
        Line& gap =
            note.add(Role::Difference, chart_.pick(QLatin1String(gain ? "765" : "665"), draw));
        post(gap, std::abs(difference), !gain);
        gap.document = payment.document;
    }
    note.settlements.push_back({payment.document, payment.amount, typed ? booked : lei});
    return note;
}

// The reversal of a note typed in "Diverse", as the entries browser writes it: its lines again
// under "STORNO", the amounts negated (red) or debit and credit exchanged (black), taking back
// what the note settled.
Planner::Draft Planner::reversed(int day, const Draft& note, bool red) {
    Draft back = draft(NoteKind::Sundry, day);
    const std::int16_t storno = text(QStringLiteral("STORNO"));
    for (Line line : note.lines) {
        line.role = Role::Fixed;
        line.text = storno;
        if (red) {
            line.debit = -line.debit;
            line.credit = -line.credit;
            line.devDebit = -line.devDebit;
            line.devCredit = -line.devCredit;
        } else {
            std::swap(line.debit, line.credit);
            std::swap(line.devDebit, line.devCredit);
        }
        back.lines.push_back(line);
    }
    for (const Settlement& settled : note.settlements)
        back.settlements.push_back({settled.document, -settled.amount, -settled.lei});
    return back;
}

}  // namespace bench
