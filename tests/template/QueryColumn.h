#pragma once

#include <QString>

#include "platform/db/Connection.h"

namespace templatetest {

// The column x of a query's rows, as comma-separated text; empty when there is no row.
inline QString column(platform::db::Connection& db, const QString& sql,
                      const platform::db::Params& params = {}) {
    return db
        .scalar(QStringLiteral("select ifnull(group_concat(x, ','), '') from (%1)").arg(sql),
                params)
        .toText();
}

}  // namespace templatetest
