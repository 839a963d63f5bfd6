/*
 * Carries values between Variants and SQLite statements. On the way in, bindAll() gathers the
 * texts in one buffer and hands the other kinds to bindValue(), which writes dates as ISO text. On
 * the way out, readValue() goes by the stored type of the cell and uses the ColumnKind, taken from
 * the declared type, to turn ISO text back into dates and numbers into Booleans. The
 * fixed-position helpers check no lengths, so isoValue() does that before calling them.
 */
#include "platform/db/Binding.h"

#include <sqlite3.h>

#include <QStringEncoder>
#include <algorithm>
#include <cstring>

#include "platform/db/Recordset.h"

namespace platform::db {

namespace {

// Reads n decimal digits at p; false when one is not a digit.
bool number(const char* p, int n, int* out) {
    // The caller must ensure that n characters are readable at p; with at most four digits the
    // value cannot overflow.
    int value = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
        value = value * 10 + (p[i] - '0');
    }
    *out = value;
    return true;
}

// "yyyy-MM-dd"
QDate isoDate(const char* s) {
    int y = 0, m = 0, d = 0;
    // Positions 4 and 7 hold the separators of "2024-03-05". Impossible dates such as 30 February
    // pass here and come out invalid from QDate.
    if (s[4] != '-' || s[7] != '-' || !number(s, 4, &y) || !number(s + 5, 2, &m) ||
        !number(s + 8, 2, &d))
        return QDate();
    return QDate(y, m, d);
}

// "HH:mm:ss"
QTime isoTime(const char* s) {
    int h = 0, m = 0, sec = 0;
    if (s[2] != ':' || s[5] != ':' || !number(s, 2, &h) || !number(s + 3, 2, &m) ||
        !number(s + 6, 2, &sec))
        return QTime();
    return QTime(h, m, sec);
}

// An ISO date ("yyyy-MM-dd") or date and time ("yyyy-MM-dd HH:mm:ss") as the column's kind
// wants it; Empty when the text is neither.
Variant isoValue(const char* s, int n, ColumnKind kind) {
    // This test comes first because the helpers read fixed positions up to 9 or 18.
    if (n != 10 && n != 19) return Variant();
    const QDate date = isoDate(s);
    if (!date.isValid()) return Variant();
    if (n == 10)
        return kind == ColumnKind::Date ? Variant(date) : Variant(QDateTime(date, QTime(0, 0)));
    if (s[10] != ' ' && s[10] != 'T') return Variant();
    const QTime time = isoTime(s + 11);
    if (!time.isValid()) return Variant();
    // A text with a time gives a DateTime even in a Date column, so the time is not lost.
    return Variant(QDateTime(date, time));
}

// Writes n digits of value at out.
char* digits(char* out, int value, int n) {
    // Fills from the right, so leading zeros appear by themselves: 7 in two digits is written as
    // "07".
    for (int i = n - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
    return out + n;
}

// "yyyy-MM-dd" at out; returns the end, or nullptr for a date that has no such form.
char* isoDateText(char* out, QDate date) {
    int y = 0, m = 0, d = 0;
    date.getDate(&y, &m, &d);
    // Only years 1 to 9999 fit the four digits; callers store NULL for others.
    if (!date.isValid() || y < 1 || y > 9999) return nullptr;
    out = digits(out, y, 4);
    *out++ = '-';
    out = digits(out, m, 2);
    *out++ = '-';
    return digits(out, d, 2);
}

int bindAscii(sqlite3_stmt* stmt, int index, const char* begin, const char* end) {
    // SQLite copies the bytes at once (SQLITE_TRANSIENT), as they lie in a local array of
    // bindValue() that is gone before the statement runs.
    return sqlite3_bind_text(stmt, index, begin, static_cast<int>(end - begin), SQLITE_TRANSIENT);
}

// Every kind of value but a text.
int bindValue(sqlite3_stmt* stmt, int index, const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Empty:
        case Variant::Type::Null:
            return sqlite3_bind_null(stmt, index);
        case Variant::Type::Boolean:
            return sqlite3_bind_int(stmt, index, value.toBool() ? -1 : 0);
        case Variant::Type::Integer:
            return sqlite3_bind_int64(stmt, index, value.toInt64());
        case Variant::Type::Double:
            return sqlite3_bind_double(stmt, index, value.toDouble());
        case Variant::Type::Date: {
            // Exactly the ten characters, without a terminating zero; the length is passed along.
            char buf[10];
            const char* end = isoDateText(buf, value.toDate());
            return end ? bindAscii(stmt, index, buf, end) : sqlite3_bind_null(stmt, index);
        }
        case Variant::Type::DateTime: {
            const QDateTime dt = value.toDateTime();
            // Ten for the date, one blank and eight for the time. Milliseconds are not written.
            char buf[19];
            char* out = isoDateText(buf, dt.date());
            if (!out) return sqlite3_bind_null(stmt, index);
            const QTime t = dt.time();
            *out++ = ' ';
            out = digits(out, t.hour(), 2);
            *out++ = ':';
            out = digits(out, t.minute(), 2);
            *out++ = ':';
            return bindAscii(stmt, index, buf, digits(out, t.second(), 2));
        }
        case Variant::Type::Text:
            break;
    }
    // Reached only for a text, which bindAll() binds itself.
    return SQLITE_MISUSE;
}

}  // namespace

ColumnKind columnKind(const char* declaredType) {
    if (!declaredType) return ColumnKind::Plain;
    // Cuts off a length and ignores case, so "datetime(0)" counts as DATETIME.
    const QByteArray type = QByteArray(declaredType).split('(').front().trimmed().toUpper();
    if (type == "DATE") return ColumnKind::Date;
    if (type == "DATETIME") return ColumnKind::DateTime;
    if (type == "BOOLEAN" || type == "YESNO") return ColumnKind::Boolean;
    return ColumnKind::Plain;
}

Field resultField(sqlite3_stmt* stmt, int column) {
    const auto text = [](const char* t) { return t ? QString::fromUtf8(t) : QString(); };
    const char* table = sqlite3_column_table_name(stmt, column);
    const char* origin = sqlite3_column_origin_name(stmt, column);
    int notNull = 0;
    // A computed column has no source table or origin, so it is reported as nullable, as is a
    // column whose metadata cannot be read.
    if (table && origin &&
        sqlite3_table_column_metadata(sqlite3_db_handle(stmt),
                                      sqlite3_column_database_name(stmt, column), table, origin,
                                      nullptr, nullptr, &notNull, nullptr, nullptr) != SQLITE_OK)
        notNull = 0;
    return Field{text(sqlite3_column_name(stmt, column)),
                 text(sqlite3_column_decltype(stmt, column)), text(table), notNull != 0};
}

int bindAll(sqlite3_stmt* stmt, const std::vector<Variant>& params, QByteArray& texts) {
    // Each text as its UTF-8 length and bytes, one after the other; bound once all are written,
    // so that growing the buffer moves nothing already bound.
    QStringEncoder utf8(QStringEncoder::Utf8);
    // With a four-byte int, "ab" and "cde" lie as length 2 at 0, bytes at 4, length 3 at 6, bytes
    // at 10, leaving used at 13.
    constexpr qsizetype kLength = sizeof(int);
    qsizetype used = 0;  // the buffer keeps its size from one use to the next
    for (const Variant& value : params) {
        if (!value.isText()) continue;
        const QString text = value.toText();
        // requiredSpace() is an upper bound, and the room must exist beforehand because
        // appendToBuffer() does not check it.
        const qsizetype need = used + kLength + utf8.requiredSpace(text.size());
        // At least doubling keeps the number of reallocations small when there are many texts.
        if (texts.size() < need) texts.resize(std::max(need, 2 * texts.size()));
        char* begin = texts.data() + used + kLength;
        const int size = static_cast<int>(utf8.appendToBuffer(begin, text) - begin);
        // Copied bytewise because a length may start at an unaligned offset, such as 6.
        std::memcpy(texts.data() + used, &size, sizeof size);
        used += kLength + size;
    }
    // Taken only after the last resize, which may have moved the buffer. This pass meets the texts
    // in the order they were written.
    const char* next = texts.constData();
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        if (params[i].isText()) {
            int size = 0;
            std::memcpy(&size, next, sizeof size);
            // SQLITE_STATIC makes SQLite keep the pointer without copying. An empty text still has
            // a non-null address, so it is bound as a text of length 0 and not as NULL.
            rc = sqlite3_bind_text(stmt, index, next + sizeof size, size, SQLITE_STATIC);
            next += sizeof size + static_cast<std::size_t>(size);
        } else {
            rc = bindValue(stmt, index, params[i]);
        }
        // Stops at the first failure, leaving the later parameters as they were.
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

Variant readValue(sqlite3_stmt* stmt, int column, ColumnKind kind, DateTimeMemo* memo) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_NULL:
            return Variant::null();
        case SQLITE_INTEGER: {
            const sqlite3_int64 i = sqlite3_column_int64(stmt, column);
            // Any nonzero number is true, so the -1 written by bindValue() and a 1 both read as
            // True.
            if (kind == ColumnKind::Boolean) return Variant(i != 0);
            return Variant(static_cast<long long>(i));
        }
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(stmt, column);
            if (kind == ColumnKind::Boolean) return Variant(d != 0.0);
            return Variant(d);
        }
        default: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            // Asked for after sqlite3_column_text(), which may convert the value and so change its
            // size in bytes.
            const int size = sqlite3_column_bytes(stmt, column);
            if (kind == ColumnKind::DateTime && memo && memo->text == QByteArrayView(text, size))
                return memo->value;
            if (kind == ColumnKind::Date || kind == ColumnKind::DateTime) {
                Variant date = isoValue(text, size, kind);
                // A text that is no ISO date is returned as plain text below, and the memo keeps
                // its last good entry.
                if (!date.isEmpty()) {
                    if (kind == ColumnKind::DateTime && memo)
                        *memo = DateTimeMemo{QByteArray(text, size), date};
                    return date;
                }
            }
            return Variant(QString::fromUtf8(text, size));
        }
    }
}

}  // namespace platform::db
