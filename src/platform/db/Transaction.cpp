/*
 * Ties a transaction on the connection's handle to a scope: the constructor begins it, and the
 * destructor rolls it back unless commit succeeded.
 */
#include "platform/db/Transaction.h"

#include "platform/Error.h"
#include "platform/db/Handle.h"

namespace platform::db {

Transaction::Transaction(Connection& connection, Mode mode)
    : connection_(connection), level_(connection.transactionDepth()) {
    connection_.requireOpen().begin(connection_.id_, mode == Mode::Write);
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        // Also undoes transactions begun after this one; a level no longer open is ignored.
        connection_.requireOpen().rollbackFrom(static_cast<std::size_t>(level_));
    } catch (const Error&) {
        // SQLite rolls an unfinished transaction back when the handle closes.
    }
}

void Transaction::commit() {
    connection_.requireOpen().commit(connection_.id_);
    open_ = false;
}

}  // namespace platform::db
