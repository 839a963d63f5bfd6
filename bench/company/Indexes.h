#pragma once

#include <QString>
#include <functional>

namespace platform::db {
class Connection;
}

namespace bench {

// Runs `fill` with the table's indexes dropped and makes them again afterwards, from their own
// definitions: building an index once over all rows is faster than growing it row by row.
// Meant for the caller's transaction on a file of its own.
void withoutIndexes(platform::db::Connection& connection, const QString& table,
                    const std::function<void()>& fill);

}  // namespace bench
