#pragma once

#include <QHash>
#include <optional>
#include <vector>

#include "platform/Variant.h"
#include "statements/Engine.h"
#include "statements/Evaluation.h"

namespace statements {

// A row of a form as the evaluation copies it into the user's rows.
struct FormRow {
    std::int64_t id = 0;
    platform::Variant code, nrow, drowBold, drow, nrowInt, trow;
    std::optional<int> op;  // the row's constant, when it has both parts
    double constant = 0;
    bool positiveOnly = false;
};

// A form's rows, the links of its total rows and the account links of its rows and of the rows
// its totals sum.
struct FormDefinition {
    std::vector<FormRow> rows;
    std::vector<RowLink> rowLinks;
    std::vector<AccountLink> accountLinks;
};

FormDefinition readForm(platform::db::Connection& db, int code);

// The two balances of each linked account that has a line in either, by accountKey: one grouped
// read of the journal lines.
QHash<QString, AccountBalance> readBalances(platform::db::Connection& db,
                                            const std::vector<AccountLink>& links,
                                            const EvaluationRequest& request);

}  // namespace statements
