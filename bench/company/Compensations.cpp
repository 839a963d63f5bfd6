// Compensations: a partner who is both client and supplier settles part or all of a sale and a
// purchase against each other, as accountants type it in the miscellaneous voucher.
#include <algorithm>

#include "Planner.h"

namespace bench {

namespace {

constexpr int kSetAsidePerMille = 600;  // a mixed partner's lei invoices left in part to one
constexpr int kLeastPercent = 30;       // of the invoice set aside
constexpr int kFirstDay = 3;            // after the later of the two invoices
constexpr int kLastDay = 25;

}  // namespace

// A share of the invoice that no payment will settle, waiting for an invoice of the other side
// from its partner; when one waits already, the two are compensated some days later.
Cents Planner::setAside(int document) {
    const Document& doc = ledger_.documents[static_cast<std::size_t>(document)];
    if (doc.currency != Currency::Lei ||
        partners_[static_cast<std::size_t>(doc.partner - 1)].kind != PartnerKind::Mixed ||
        !random_.chance(kSetAsidePerMille))
        return 0;
    const Cents part = doc.amount * random_.between(kLeastPercent, 100) / 100;
    compensations_.left[document] = part;
    Compensations::Waiting& waiting = compensations_.waiting[doc.partner];
    std::deque<int>& others = doc.sale ? waiting.purchases : waiting.sales;
    while (!others.empty() && compensations_.left[others.front()] == 0) others.pop_front();
    (doc.sale ? waiting.sales : waiting.purchases).push_back(document);
    const int when = doc.day + static_cast<int>(random_.between(kFirstDay, kLastDay));
    if (!others.empty() && when < static_cast<int>(period_.days.size()))
        compensations_.due.emplace(when, doc.sale ? std::pair{document, others.front()}
                                                  : std::pair{others.front(), document});
    return part;
}

// The compensations due that day, each for what is left of both documents' parts, the smaller.
void Planner::compensateDue(int day) {
    std::multimap<int, std::pair<int, int>>& due = compensations_.due;
    while (!due.empty() && due.begin()->first <= day) {
        const auto [sale, purchase] = due.begin()->second;
        due.erase(due.begin());
        Cents& fromSale = compensations_.left[sale];
        Cents& fromPurchase = compensations_.left[purchase];
        const Cents value = std::min(fromSale, fromPurchase);
        if (value == 0) continue;
        Draft note = compensation(day, sale, purchase, value);
        if (!commit(note)) continue;
        fromSale -= value;
        fromPurchase -= value;
    }
}

// The supplier's account debited and the client's credited, each line with its own invoice's
// reference.
Planner::Draft Planner::compensation(int day, int sale, int purchase, Cents value) {
    Draft note = draft(NoteKind::Sundry, day);
    for (const int document : {purchase, sale}) {
        const Document& doc = ledger_.documents[static_cast<std::size_t>(document)];
        Line& line = note.add(Role::Partner, doc.account);
        post(line, value, !doc.sale);
        line.partner = doc.partner;
        line.document = document;
        note.settlements.push_back({document, value, value});
    }
    return note;
}

}  // namespace bench
