#pragma once

#include <QDate>

namespace platform::db {
class Connection;
}

namespace bench {

// Adds `count` client partners, codes from `firstCode` on, whose every account is settled: each
// has one sale invoice on `day` and its payment by bank the same day, the client lines of its
// reference marked settled.
void writeSettledPartners(platform::db::Connection& connection, int firstCode, int count,
                          const QDate& day);

}  // namespace bench
