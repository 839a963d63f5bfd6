#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace statements {

// Adds the statement form whose statutory layout the file at `path` holds (the balance sheet
// "bilant-f10.csv" as form 10, the profit and loss account "profit-pierdere-f20.csv" as form
// 20): the form, its rows, the account links over the file's chart vu_PC, the row links closed
// and the pairs. Raises platform::Error for another file, an unreadable one or a wrong formula.
void seedForm(platform::db::Connection& db, const QString& path);

}  // namespace statements
