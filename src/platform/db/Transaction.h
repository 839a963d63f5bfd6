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
class Transaction {
public:
    explicit Transaction(Connection& connection);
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
