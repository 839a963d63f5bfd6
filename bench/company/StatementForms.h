#pragma once

namespace platform::db {
class Connection;
}

namespace bench {

// Replaces the template's statement forms 10 and 20 by the same statutory layouts seeded over
// the company's own chart, so that its analytic accounts are linked too.
void seedStatementForms(platform::db::Connection& connection);

}  // namespace bench
