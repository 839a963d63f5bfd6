/*
 * Nets a partner's lines into open documents. Lines are first gathered by reference, then the
 * documents are ordered by day, and last the payments settle them from the oldest on. The steps
 * keep this order because a document's day and sum are final only after its last line.
 */
#include "management/DashboardDocuments.h"

#include <algorithm>
#include <map>
#include <utility>

namespace management::detail {

PartnerLine singleLine(std::string day, std::string reference, std::int64_t amount) {
    PartnerLine line{std::move(day), std::move(reference), amount, {}, {}};
    if (amount > 0) line.debitDay = line.day;
    if (amount < 0) line.creditDay = line.day;
    return line;
}

std::vector<OpenDocument> openDocuments(std::vector<PartnerLine> lines, int side) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const PartnerLine& a, const PartnerLine& b) { return a.day < b.day; });
    std::vector<OpenDocument> documents;
    std::vector<bool> dated;  // by a line on the documents' side
    std::map<std::string, std::size_t> byReference;
    std::vector<const PartnerLine*> payments;
    for (const PartnerLine& line : lines) {
        const bool document = line.amount * side > 0;
        if (line.reference.empty()) {
            if (document) {
                documents.push_back({line.day, line.amount});
                dated.push_back(true);
            } else
                payments.push_back(&line);
            continue;
        }
        const std::optional<std::string>& sideDay = side > 0 ? line.debitDay : line.creditDay;
        // The map and `dated` hold positions in `documents`, good only until the sort below.
        const auto [found, added] = byReference.try_emplace(line.reference, documents.size());
        if (added) {
            documents.push_back({sideDay.value_or(line.day), line.amount});
            dated.push_back(sideDay.has_value());
            continue;
        }
        OpenDocument& d = documents[found->second];
        // Dated by its first line on the documents' side: an advance paid before the invoice
        // does not make the invoice older.
        if (sideDay && (!dated[found->second] || *sideDay < d.day)) {
            d.day = *sideDay;
            dated[found->second] = true;
        }
        d.amount += line.amount;
    }
    // Sorted again, since a document may have moved: one begun by an advance in January and
    // invoiced in March now follows one of February.
    std::stable_sort(documents.begin(), documents.end(),
                     [](const OpenDocument& a, const OpenDocument& b) { return a.day < b.day; });
    for (const PartnerLine* payment : payments) {
        // With side -1, a payment of 4000 on a document of -10000 gives left 4000 and owed 10000,
        // and leaves -6000 open.
        std::int64_t left = -payment->amount * side;
        for (OpenDocument& d : documents) {
            if (left == 0) break;
            const std::int64_t owed = d.amount * side;
            if (owed <= 0) continue;
            const std::int64_t taken = std::min(owed, left);
            d.amount -= taken * side;
            left -= taken;
        }
        // An excess keeps the payment's sign, so later payments skip it as owed <= 0.
        if (left != 0) documents.push_back({payment->day, -left * side});
    }
    return documents;
}

}  // namespace management::detail
