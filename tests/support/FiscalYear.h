#pragma once

#include <QDate>
#include <QString>

#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"

namespace testsupport {

// The fiscal year `first`..`last` in the company file and in the program-wide dates, as a login
// on that file leaves them.
inline void setFiscalYear(const QString& companyPath, const QDate& first, const QDate& last) {
    platform::db::Connection(companyPath)
        .execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = ?, DATASN = ?"), {first, last});
    data::DataInceputExercitiu = first;
    data::DataSfarsitExercitiu = last;
}

}  // namespace testsupport
