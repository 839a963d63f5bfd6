#pragma once

#include "platform/db/Connection.h"

namespace platform::db {

// The one way to run a transaction: begins when made (BEGIN IMMEDIATE when none is open on
// the file, a savepoint inside one), ends when commit() is called, and otherwise rolls back
// when it goes out of scope, on an exception or an early return alike, without throwing.
// Guards nest in scope order; committing an inner guard leaves the outer one open.
//
//     Transaction transaction(connection);
//     ... statements, numbers taken with GetUrmatorulNumar ...
//     transaction.commit();
//
// A Read guard made when none is open begins a deferred transaction: its reads see the file as
// it was at the first of them (a snapshot), and other connections go on writing meanwhile. It
// is for long reads that must agree with each other; it takes no write lock, so a write guard
// cannot be made inside it (raises), and a statement that writes inside it fails when another
// connection has written since the snapshot. Made inside another guard, it is a savepoint.
class Transaction {
public:
    enum class Mode { Write, Read };

    explicit Transaction(Connection& connection, Mode mode = Mode::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Commits (or releases the savepoint); a failure raises and leaves the guard to roll back.
    void commit();

private:
    Connection& connection_;
    int level_;  // transactions open on the file before this one
    bool open_ = true;
};

}  // namespace platform::db
