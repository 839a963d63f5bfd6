#pragma once

namespace platform::db {
class Connection;
}

namespace journal {

// The number of the next note: the largest NDI of Vu_LINII plus one, 1 for an empty journal.
// Read inside the posting's write transaction, so that no other writer takes it before the
// commit. Errors go to the caller.
long UrmatoareaNota(platform::db::Connection& db);

}  // namespace journal
