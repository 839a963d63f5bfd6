#pragma once

#include <QStringList>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace testsupport {

// The rows of a statement, each its fields joined by "|", Null shown empty.
inline QStringList tableRows(platform::db::Connection& db, const QString& sql,
                             const platform::db::Params& params = {}) {
    QStringList out;
    for (auto r = db.query(sql, params); !r.eof(); r.moveNext()) {
        QStringList fields;
        for (int i = 0; i < r.fieldCount(); ++i) fields << r.value(i).textOrEmpty();
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace testsupport
