#pragma once

#include <QStringList>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace testsupport {

// The month locks of the tests: May 2022 (a year before the one shown), the whole of 2023 and
// eleven months of 2024.
inline void storeSampleLocks(platform::db::Connection& db) {
    db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2022, 5)"));
    for (int an : {2023, 2024})
        for (int luna = 1; luna <= (an == 2023 ? 12 : 11); ++luna)
            db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (?, ?)"),
                       {an, luna});
}

// "AN/ID_LUNA" of every stored lock, in order.
inline std::string storedLocks(platform::db::Connection& db) {
    QStringList out;
    for (auto r =
             db.query(QStringLiteral("SELECT AN, ID_LUNA FROM VU_INCHIDERI ORDER BY AN, ID_LUNA"));
         !r.eof(); r.moveNext())
        out << QStringLiteral("%1/%2").arg(r.value(0).toInt()).arg(r.value(1).toInt());
    return out.join(QLatin1Char(' ')).toStdString();
}

}  // namespace testsupport
