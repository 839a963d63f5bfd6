#pragma once

#include <QString>
#include <vector>

// The statutory layout of a statement form as its data file gives it: one line per row, in form
// order, "Rand;Text;Formula".
namespace statements {

struct LayoutLine {
    QString number;  // "01", "35a"; empty on a heading
    QString text;
    QString formula;
};

// The lines after the header of the text; a field holding ";" is quoted. Raises platform::Error
// on a line without three fields.
std::vector<LayoutLine> parseLayout(const QString& text);

// One term of a formula: "rd.NN" (a row), or an account code with its marks.
struct FormulaTerm {
    bool minus = false;
    bool row = false;       // rd.NN: `code` holds the row number
    bool withSign = false;  // "+/-": the balance taken with its sign
    bool part = false;      // "din": only a part of the account belongs to the row
    int stars = 0;          // "*" split by nature, "**" debit balance only, "***" credit only
    QString code;
};

// The terms of a formula such as "201-2801", "rd.01+rd.02", "303+/-308-din 4428**". Raises
// platform::Error on text that is not a formula.
std::vector<FormulaTerm> parseFormula(const QString& formula);

}  // namespace statements
