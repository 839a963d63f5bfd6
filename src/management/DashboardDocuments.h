#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a partner still owes or is owed on one account category, by document: the lines of a
// reference make one document, a line without reference on the category's own side is a
// document of its own, and the lines without reference on the other side (payments) settle the
// oldest documents first. Amounts in bani.
namespace management::detail {

// A line, or lines read together: the lines of a reference, or lines without one of a day and
// side.
struct PartnerLine {
    std::string day;        // of its first line, "yyyy-MM-dd"; empty sorts first
    std::string reference;  // as references are compared; empty: none
    std::int64_t amount;    // debit less credit
    // The day of its first debit line and of its first credit line.
    std::optional<std::string> debitDay, creditDay;
};

// One line: its day on its own side.
PartnerLine singleLine(std::string day, std::string reference, std::int64_t amount);

struct OpenDocument {
    std::string day;      // of its first line on the category's side, else of its first line
    std::int64_t amount;  // still open, debit less credit
};

// The documents of one partner on one category, oldest first; `side` is +1 where documents are
// debits (receivables), -1 where they are credits. Their amounts add up to the lines' sum; what
// a payment leaves over once every document is settled stays at the payment's own day.
std::vector<OpenDocument> openDocuments(std::vector<PartnerLine> lines, int side);

}  // namespace management::detail
