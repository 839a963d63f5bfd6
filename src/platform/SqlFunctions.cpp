/*
 * Gives SQLite the platform's text comparison, key and rounding rules, so that queries and C++
 * code agree on them. Each callback reads its arguments, hands the work to the shared C++ function
 * and copies the result back; ref_key also has a short path of its own. registerSqlFunctions
 * installs them on one handle and then runs the adders collected by addSqlFunctions, a list kept
 * for the whole process behind a mutex.
 */
#include "platform/SqlFunctions.h"

#include <sqlite3.h>

#include <QString>
#include <mutex>
#include <string>
#include <vector>

#include "platform/RoText.h"
#include "platform/Rounding.h"

namespace platform {

namespace {

// UTF-16 in the machine's byte order, read in place.
QString view(const void* text, int bytes) {
    // The string borrows SQLite's buffer, so it must not outlive the callback. The byte count is
    // halved because a QChar takes two bytes.
    return QString::fromRawData(static_cast<const QChar*>(text), bytes / 2);
}

// Indexes on RO_NOCASE columns are stored in this order, so if the comparison changes, existing
// ones need a REINDEX.
int roNoCase(void*, int aBytes, const void* a, int bBytes, const void* b) {
    return roCompareNoCase(view(a, aBytes), view(b, bBytes));
}

// A text function of one argument: Null gives Null, any other value is read as text.
template <QString (*convert)(const QString&)>
void textFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = QString::fromUtf8(
        reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
    const QByteArray result = convert(text).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which is needed because result is
    // destroyed on return.
    sqlite3_result_text(context, result.constData(), static_cast<int>(result.size()),
                        SQLITE_TRANSIENT);
}

// ref_key(x): referenceKey. A text of ASCII alone is folded here in one pass, and given back as
// it is when it is its own key.
void referenceKeyFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    // Asked for after the text, so that it is the length in bytes of the UTF-8 form just fetched.
    const int size = sqlite3_value_bytes(argv[0]);
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    bool upper = false;
    for (int i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A byte from 0x80 up belongs to a character outside ASCII, so the whole text goes to
        // referenceKey. The short path below must give the same keys as that function, or equal
        // references would stop matching.
        if (c >= 0x80) {
            const QByteArray key = referenceKey(QString::fromUtf8(text, size)).toUtf8();
            sqlite3_result_text(context, key.constData(), static_cast<int>(key.size()),
                                SQLITE_TRANSIENT);
            return;
        }
        upper = upper || (c >= 'A' && c <= 'Z');
    }
    int start = 0, end = size;
    while (start < end && blank(text[start])) ++start;
    while (end > start && blank(text[end - 1])) --end;
    if (!upper && start == 0 && end == size && sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        sqlite3_result_value(context, argv[0]);
        return;
    }
    // Blanks are trimmed at the ends only and capitals folded: " AB 1 " has start 1 and end 5 and
    // gives "ab 1".
    std::string key(text + start, text + end);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// ref_key_bound(key, upper): referenceKeyBound.
void referenceKeyBoundFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // Only the key is tested for Null; a Null second argument reads as 0 and so asks for the bound
    // with upper false.
    const QByteArray bound =
        referenceKeyBound(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                              sqlite3_value_bytes(argv[0])),
            sqlite3_value_int(argv[1]) != 0)
            .toUtf8();
    sqlite3_result_text(context, bound.constData(), static_cast<int>(bound.size()),
                        SQLITE_TRANSIENT);
}

// Null in either argument gives Null. Expressions built by laBanSql end up here, so amounts are
// rounded in SQL by the same code as in laBan.
void roundHalfEvenFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_double(context,
                          roundHalfEven(sqlite3_value_double(argv[0]), sqlite3_value_int(argv[1])));
}

// Being local statics, the mutex and the list are created on first use, so another library's
// static initialiser can call addSqlFunctions whatever the order of initialisation.
std::mutex& addersMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<SqlFunctionsAdder>& adders() {
    static std::vector<SqlFunctionsAdder> list;
    return list;
}

}  // namespace

bool addSqlFunctions(SqlFunctionsAdder add) {
    const std::lock_guard lock(addersMutex());
    adders().push_back(add);
    // The constant result lets the call initialise a static variable, which is how it can run
    // before main().
    return true;
}

int registerSqlFunctions(sqlite3* db) {
    // SQLITE_DETERMINISTIC promises the same result for the same arguments and allows use in
    // indexes, so these functions must not depend on changing state.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int rc = sqlite3_create_collation_v2(db, "RO_NOCASE", SQLITE_UTF16_ALIGNED, nullptr, roNoCase,
                                         nullptr);
    // Each step runs only while rc is still SQLITE_OK, so the first failure is the code returned;
    // what was registered before it stays on the handle.
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "ro_upper", 1, flags, nullptr, textFunction<roUpper>,
                                        nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "ro_search_key", 1, flags, nullptr,
                                        textFunction<roSearchKey>, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "ref_key", 1, flags, nullptr, referenceKeyFunction,
                                        nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "ref_key_bound", 2, flags, nullptr,
                                        referenceKeyBoundFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "round_half_even", 2, flags, nullptr,
                                        roundHalfEvenFunction, nullptr, nullptr, nullptr);
    // The lock is held while the adders run, so an adder must not call addSqlFunctions or
    // registerSqlFunctions itself: std::mutex cannot be locked twice by one thread.
    const std::lock_guard lock(addersMutex());
    for (const SqlFunctionsAdder add : adders())
        if (rc == SQLITE_OK) rc = add(db);
    return rc;
}

}  // namespace platform
