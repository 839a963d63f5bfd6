/*
 * Condenses a finished ledger into totals and two examples, the partner and the sale document with
 * the most lines. One pass over the lines fills a counter per partner and per document, and the
 * loops after it pick the largest.
 */
#include "Summary.h"

#include "LineWriter.h"

namespace bench {

CompanySummary summarize(const Ledger& ledger, const Chart& chart,
                         const std::vector<Partner>& partners, const Period& period) {
    CompanySummary summary;
    summary.accounts = chart.size();
    summary.partners = static_cast<int>(partners.size());
    summary.notes = static_cast<std::int64_t>(ledger.notes.size());
    summary.lines = static_cast<std::int64_t>(ledger.lines.size());
    for (const Note& note : ledger.notes)
        if (isInvoice(note.kind)) ++summary.invoices;
    for (const Document& document : ledger.documents)
        if (document.settled) ++summary.settled;
    // The period must have at least one day.
    summary.firstDay = period.days.front();
    summary.lastDay = period.days.back();

    // Partner codes start at 1, so the extra slot 0 takes the lines without a partner and the
    // search below skips it.
    std::vector<std::int64_t> partnerLines(partners.size() + 1, 0);
    std::vector<std::int64_t> documentLines(ledger.documents.size(), 0);
    for (const Line& line : ledger.lines) {
        ++partnerLines[static_cast<std::size_t>(line.partner)];
        if (line.document >= 0) ++documentLines[static_cast<std::size_t>(line.document)];
    }
    for (std::size_t code = 1; code < partnerLines.size(); ++code) {
        // On a tie the lowest code stays.
        if (partnerLines[code] <= summary.busyPartnerLines) continue;
        summary.busyPartner = static_cast<int>(code);
        summary.busyPartnerLines = partnerLines[code];
    }
    if (summary.busyPartner > 0)
        summary.busyPartnerName = partners[static_cast<std::size_t>(summary.busyPartner - 1)].name;
    // Sale references are unique in the company, so the reference alone finds the document.
    for (std::size_t i = 0; i < documentLines.size(); ++i) {
        const Document& document = ledger.documents[i];
        // Purchases and currency documents are passed over; among equals the earliest document
        // stays.
        if (!document.sale || document.currency != Currency::Lei ||
            documentLines[i] <= summary.documentLines)
            continue;
        summary.document = document.reference;
        summary.documentPartner = document.partner;
        summary.documentLines = documentLines[i];
    }
    return summary;
}

}  // namespace bench
