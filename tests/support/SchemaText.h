#pragma once

#include <QString>

#include "platform/db/TableDefinition.h"

namespace testsupport {

// A table definition as text, for comparing definitions in tests: one line per column, and
// describeTable adds the unique constraints and the dependent indexes and triggers.
QString describeColumns(const platform::db::TableDefinition& table);
QString describeTable(const platform::db::TableDefinition& table);

}  // namespace testsupport
