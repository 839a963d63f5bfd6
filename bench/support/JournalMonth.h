#pragma once

#include <benchmark/benchmark.h>

#include <QDate>
#include <string>

#include "platform/db/Connection.h"

namespace bench {

// Adds to the benchmark's context the lines and documents (DOC, DATAINR, ID_Formula) of
// [start, end] in the journals whose kind (one letter) is among `kinds`, as
// "<side>_lines" and "<side>_documents".
inline void reportJournalLines(platform::db::Connection& db, const char* side, const QString& kinds,
                               const QDate& start, const QDate& end) {
    const QString journals = QStringLiteral(
        "SELECT %1 FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < date(?, '+1 day') AND JURNAL "
        "IN (SELECT COD FROM Vu_JUR WHERE length(TIP) = 1 AND instr(?, TIP) > 0)");
    const platform::db::Params params{start, end, kinds};
    const QString lines = db.scalar(journals.arg(QStringLiteral("count(*)")), params).toText();
    const QString documents =
        db.scalar(
              QStringLiteral("SELECT count(*) FROM (") +
                  journals.arg(QStringLiteral("DISTINCT DOC, DATAINR, ifnull(ID_Formula, -1)")) +
                  QLatin1Char(')'),
              params)
            .toText();
    benchmark::AddCustomContext(std::string(side) + "_lines", lines.toStdString());
    benchmark::AddCustomContext(std::string(side) + "_documents", documents.toStdString());
}

// The month of `start` and the lines and documents of [start, end] of each side of the VAT
// journals: the purchase (and import) journals with the cash journals, and the sales journals
// with the cash journals.
inline void reportVatMonth(platform::db::Connection& db, const QDate& start, const QDate& end) {
    benchmark::AddCustomContext("month", start.toString(Qt::ISODate).left(7).toStdString());
    reportJournalLines(db, "purchases", QStringLiteral("CIR"), start, end);
    reportJournalLines(db, "sales", QStringLiteral("VR"), start, end);
}

}  // namespace bench
