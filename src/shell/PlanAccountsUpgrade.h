#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace shell {

// A step of the structure upgrade: each plan table of the company file (vu_pc_2006, PLANBUG,
// PLANORG) gains the accounts of the template's table that it lacks. The company's own rows
// stay as they are. A plan table missing from either file is skipped. Runs inside the
// caller's transaction; errors go to the caller.
void addTemplatePlanAccounts(platform::db::Connection& db, const QString& templateSchema);

}  // namespace shell
