#pragma once

#include <QString>
#include <array>

// The lines of declaration 100 as the authority's form names them, for its print and for the
// amounts grid.
namespace vat::declarations {

// A line of the form: the section heading it opens (empty within a section) and its caption.
struct LinieDeclaratie {
    const char* sectiune;
    const char* text;
};

// The 35 lines in order, the control total last.
extern const std::array<LinieDeclaratie, 35> kLiniiFormular;

// Line `nr` as the amounts grid names it: its section's letter and its caption without the
// number ("C. Datorat pentru perioada de raportare"); a line without a caption of its own is
// named by its section's heading. Empty for a number that is no line.
QString denumireRand(int nr);

// The heading of the section of line `nr` and, below it, the line's whole caption.
QString descriereRand(int nr);

}  // namespace vat::declarations
