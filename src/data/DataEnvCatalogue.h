#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/db/ShapedRecordset.h"

// The named report commands that DataEnv runs: the company row (Get_Info), the journal register
// (RJ), the cash register's opening sums and day-grouped lines, the cash flow's balances and lines,
// the VAT return's and the statement forms' lists, and declaration 100's amounts (GET_LDECIMP).
namespace data {

// How a positional parameter is converted before it is bound.
enum class DataEnvParam { Text, Date, Integer };

struct DataEnvCommand {
    QString name;
    QString sql;  // "?" marks each parameter
    std::vector<DataEnvParam> parameters;
    // A grouped command gives its rows with their chapters; the parameters bind to sql, the
    // child statements of a relation carry their own.
    std::optional<platform::db::Grouping> grouping = std::nullopt;
};

// The command of that name (letter case ignored); nullopt when the catalogue has none.
std::optional<DataEnvCommand> findDataEnvCommand(const QString& name);

// Adds a command to the catalogue; one of the same name is replaced.
void addDataEnvCommand(DataEnvCommand command);

}  // namespace data
