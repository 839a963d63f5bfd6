// VAT paid at customs for the imports in a currency, whose invoices carry none: declared some
// days after the invoice, typed in "Diverse" against the customs duties (446) in the purchase
// journal or among the sundry notes, or now and then paid straight from the bank; the customs
// duties paid from the bank some days later, or a declaration typed in error reversed black by
// hand the next month under the accountant's own text.
#include "MasterData.h"
#include "Planner.h"

namespace bench {

namespace {

constexpr int kDeclaredPerMille = 600;         // of the imports, their VAT declared at customs
constexpr int kReducedPerMille = 100;          // of those, at the reduced rate
constexpr int kFromTheBankPerMille = 200;      // the VAT paid straight from the bank, without 446
constexpr int kPurchaseJournalPerMille = 500;  // typed in the purchase journal, else in "JD"
constexpr int kReversedPerMille = 200;         // typed in error, reversed the next month
constexpr int kDeclaredAfter = 1;              // days after the invoice
constexpr int kDeclaredBy = 8;
constexpr int kPaidAfter = 3;  // days after the declaration
constexpr int kPaidBy = 20;
constexpr int kReversedBy = 6;  // working days into the next month

}  // namespace

// What a note posted sets going at customs: an import's declaration of its VAT, on the lei of its
// invoice; the payment of the customs duties (446) a note credits.
void Planner::atCustoms(const Draft& note) {
    const int day = note.note.day;
    if (note.note.kind == NoteKind::Import) {
        if (!random_.chance(kDeclaredPerMille)) return;
        const std::size_t kind = random_.chance(kReducedPerMille) ? kReducedRate : kStandardRate;
        customs_.emplace(
            day + static_cast<int>(random_.between(kDeclaredAfter, kDeclaredBy)),
            CustomsStep{CustomsStep::Kind::Declaration, kind, note.lines.front().credit, 0});
        return;
    }
    const int duties = chart_.account(QStringLiteral("446"));
    for (const Line& line : note.lines)
        if (line.account == duties && line.credit != 0)
            customs_.emplace(day + static_cast<int>(random_.between(kPaidAfter, kPaidBy)),
                             CustomsStep{CustomsStep::Kind::Payment, 0, line.credit, 0});
}

// The day's steps, before its documents: a month's steps are all before its VAT closing.
void Planner::customsDue(int day) {
    const int duties = chart_.account(QStringLiteral("446"));
    while (!customs_.empty() && customs_.begin()->first <= day) {
        const CustomsStep step = customs_.begin()->second;
        customs_.erase(customs_.begin());
        switch (step.kind) {
            case CustomsStep::Kind::Declaration:
                declare(day, step.rate, step.value);
                break;
            case CustomsStep::Kind::Payment: {
                Draft note = twoLines(NoteKind::BankPayment, day, duties, leiBank(), step.value,
                                      kCustomsPaid);
                commit(note);
                break;
            }
            case CustomsStep::Kind::Reversal: {
                Draft note = draft(NoteKind::CustomsReversal, day);
                note.note.number = step.declaration;
                fixed(note, duties, step.value, true, kCustomsReversed).group = 1;
                vatLine(note, false, step.rate, step.value, false, kCustomsReversed).group = 2;
                commit(note);
                break;
            }
        }
    }
}

// The VAT of an import declared at customs, at the rate of the kind given in force on the day of
// the declaration: typed line by line against the customs duties, then paid or reversed; or paid
// straight from the bank.
void Planner::declare(int day, std::size_t kind, Cents lei) {
    const std::size_t rate = vatRate(day, kind);
    const Cents vat = percentOf(lei, kVatRates[rate]);
    if (random_.chance(kFromTheBankPerMille)) {
        Draft note = draft(NoteKind::BankPayment, day);
        vatLine(note, false, rate, vat, true, kCustomsVat);
        fixed(note, leiBank(), vat, false, kCustomsVat);
        commit(note);
        return;
    }
    Draft note = draft(
        random_.chance(kPurchaseJournalPerMille) ? NoteKind::Customs : NoteKind::SundryCustoms,
        day);
    vatLine(note, false, rate, vat, true, kCustomsVat).group = 1;
    fixed(note, chart_.account(QStringLiteral("446")), vat, false, kCustomsVat).group = 2;
    if (!commit(note)) return;
    if (random_.chance(kReversedPerMille))
        customs_.emplace(
            nextMonth(day) + static_cast<int>(random_.below(kReversedBy)),
            CustomsStep{CustomsStep::Kind::Reversal, rate, vat, ledger_.notes.back().number});
    else
        customs_.emplace(day + static_cast<int>(random_.between(kPaidAfter, kPaidBy)),
                         CustomsStep{CustomsStep::Kind::Payment, 0, vat, 0});
}

int Planner::nextMonth(int day) const {
    const QDate& today = period_.days[static_cast<std::size_t>(day)];
    int next = day;
    while (next < static_cast<int>(period_.days.size()) &&
           period_.days[static_cast<std::size_t>(next)].month() == today.month())
        ++next;
    return next;
}

}  // namespace bench
