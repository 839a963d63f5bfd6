#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/Variant.h"

struct sqlite3_stmt;

namespace platform::db {

struct Field;

// How a column's declared type turns stored values into Variants.
enum class ColumnKind { Plain, Date, DateTime, Boolean };

ColumnKind columnKind(const char* declaredType);

// The name, declared type, source table and NOT NULL of a result column.
Field resultField(sqlite3_stmt* stmt, int column);

// Binds the parameters in order; returns SQLite's result code. Texts are bound in place
// from their UTF-8 form, written into texts, which must stay untouched until the statement
// is reset.
int bindAll(sqlite3_stmt* stmt, const std::vector<Variant>& params, QByteArray& texts);

// The last date and time read from a column. The lines of one posting share their moment,
// and making a local date-time out of a text costs more than comparing the text.
struct DateTimeMemo {
    QByteArray text;
    Variant value;
};

// The value of a result column of the current row.
Variant readValue(sqlite3_stmt* stmt, int column, ColumnKind kind, DateTimeMemo* memo = nullptr);

}  // namespace platform::db
