#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "statements/SeedLayout.h"

// A statutory layout mapped onto the rows and links of a statement form. Indexes are positions
// in `rows`.
namespace statements {

// How an account term that names no side is signed.
enum class AccountSigns {
    BalanceSheet,  // rows up to 44 added, later rows subtracted but for 109, 129 and 149
    ProfitAndLoss  // class 6 added, class 7 subtracted; 609 and 709 the other way
};

struct SeedRow {
    QString number;  // the printed number; empty for a heading
    QString text;
    QString type;  // "T" total, "D" detail, empty for a heading
    bool bold = false;
};

struct SeedAccount {
    int row = 0;
    QString account;
    bool plus = true;
    QString kind;  // "C" credit balance only, "D" debit only, empty for the net
};

struct SeedRowTerm {
    int parent = 0;
    int child = 0;
    bool plus = true;
};

struct FormSeed {
    std::vector<SeedRow> rows;
    std::vector<SeedAccount> accounts;
    std::vector<SeedRowTerm> rowTerms;  // direct links only
    std::vector<std::pair<int, int>> pairs;
};

// Each account code expands into every chart account that begins with it, and each account
// goes to one place: the first row that names it, or, for an account named with a debit and a
// credit side, its debit row and its first credit row. The rows whose side depends on the
// balance ("SOLD C", "SOLD D") and the "din care" rows keep their accounts.
FormSeed mapLayout(const std::vector<LayoutLine>& layout, AccountSigns signs,
                   const QStringList& chart);

}  // namespace statements
