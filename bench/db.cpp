// The database layer against hand-written sqlite3 loops, over a journal of a million lines:
// inserting the lines in one transaction, and reading 100,000 of them into memory.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <stdexcept>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

using platform::Variant;
using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

// A multiple of kLinesPerNote, so every note is full: 1,000,000 lines make notes 1 to 250,000 of
// four lines each.
constexpr int kRows = 1'000'000;
constexpr int kLinesPerNote = 4;
// 100,000 / 4 = 25,000 notes, so a read of notes 1 to 25,000 covers a tenth of the journal.
constexpr int kReadNotes = 100'000 / kLinesPerNote;
constexpr int kPool = 1000;  // distinct rows, repeated with new note numbers
// Has to equal the number of columns in kCreate and of values in journalLine: the marks of the
// INSERT, the arrays of rawPool and the bind and read loops all count up to it.
constexpr int kColumns = 33;

// The order of the columns is a contract: the INSERT names none, so values land purely by
// position. No index is declared here, which keeps index upkeep out of both insert benchmarks.
const char* const kCreate =
    "CREATE TABLE Vu_LINII (NDI INTEGER, NRLINIE INTEGER, JURNAL TEXT(3) COLLATE NOCASE, DATAINR "
    "DATE,"
    " CONT TEXT(16) COLLATE NOCASE, EXPL TEXT(45) COLLATE NOCASE, DEBIT REAL NOT NULL DEFAULT 0,"
    " CREDIT REAL NOT NULL DEFAULT 0, DOC TEXT(12) COLLATE NOCASE, MARCA TEXT(12) COLLATE NOCASE,"
    " LITM TEXT(1) COLLATE NOCASE, CODBUG TEXT COLLATE NOCASE, COD TEXT(3) COLLATE NOCASE, CURS "
    "REAL,"
    " DEVDEBIT REAL NOT NULL DEFAULT 0, DEVCREDIT REAL NOT NULL DEFAULT 0, CANTIT REAL, TERT "
    "INTEGER,"
    " TVA_LINREF INTEGER, CODOPER INTEGER, COTATVA REAL, PROV TEXT(1) COLLATE NOCASE, CODCC TEXT "
    "COLLATE NOCASE,"
    " DATASCAD DATE, UTILIZATOR TEXT COLLATE NOCASE, TIMP DATETIME, CodIE TEXT(1) COLLATE NOCASE,"
    " CODTREZO TEXT COLLATE NOCASE, CodSucursala TEXT COLLATE NOCASE, ID_Formula INTEGER,"
    " DocExplicatie TEXT COLLATE NOCASE, TIPDOC TEXT COLLATE NOCASE, TVAINC YESNO)";

// Builds one mark per column, joined by commas, so the statement follows kColumns. Both insert
// paths use this same text.
QString insertSql() {
    QStringList marks;
    for (int i = 0; i < kColumns; ++i) marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO Vu_LINII VALUES (") + marks.join(QLatin1Char(',')) +
           QLatin1Char(')');
}

// BETWEEN includes both ends, so the bounds 1 and 25,000 select exactly 25,000 notes.
const QString kRead = QStringLiteral("SELECT * FROM Vu_LINII WHERE NDI BETWEEN ? AND ?");

// Line i of the journal, with NDI and NRLINIE left for the caller. The lines of a note share
// its date and its moment of posting.
Params journalLine(int i) {
    const int note = i / kLinesPerNote;
    // 2024 has 366 days, so the remainder keeps every date within that year.
    const QDate day = QDate(2024, 1, 1).addDays(note % 366);
    const bool debit = i % 2 == 0;
    const double amount = 100.0 + (i * 37 % 100000) / 100.0;
    const Variant partner = i % 3 == 0 ? Variant::null() : Variant(4000 + i % 500);
    // Values stand in the column order of kCreate. The two leading zeros are placeholders for NDI
    // and NRLINIE, which both insert loops supply for each row.
    return Params{0,
                  0,
                  "JV",
                  day,
                  debit ? "4111.0001" : "707",
                  QStringLiteral("Factura %1 client Ștefan").arg(i),
                  debit ? amount : 0.0,
                  debit ? 0.0 : amount,
                  QStringLiteral("F%1").arg(i),
                  QStringLiteral("M%1").arg(i),
                  i % 5 == 0 ? "A" : "",
                  "",
                  "LEI",
                  0.0,
                  0.0,
                  0.0,
                  Variant::null(),
                  partner,
                  1,
                  0,
                  19.0,
                  "D",
                  "",
                  day.addMonths(1),
                  "admin",
                  QDateTime(day, QTime(9, note % 60, note / 60 % 60)),
                  "",
                  "",
                  Variant::null(),
                  -1,
                  QStringLiteral("FACT %1").arg(i),
                  "",
                  i % 7 == 0};
}

// The texts and dates are formatted for 1000 lines only, instead of once for each of the million
// rows.
std::vector<Params> linePool() {
    std::vector<Params> pool;
    for (int i = 0; i < kPool; ++i) pool.push_back(journalLine(i));
    return pool;
}

// The result codes of a successful step, SQLITE_ROW and SQLITE_DONE, pass as well as SQLITE_OK.
// The message is that of the latest failed call on the connection, so check must follow the call
// directly.
void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// A line as a hand-written loop would hold it: numbers and ready UTF-8 texts.
struct RawValue {
    // Holds an SQLite storage class, which selects the one field below that counts. A default
    // RawValue is therefore a NULL.
    int type = SQLITE_NULL;
    sqlite3_int64 i = 0;
    double d = 0;
    // Owns the bytes that insertRaw binds without a copy, so it must outlive their use by the
    // statement.
    QByteArray text;
};

// Converts the lines of linePool, so both insert benchmarks start from the same data, and the type
// dispatch on Variant and the UTF-8 conversion are done once per pooled line rather than for each
// row.
std::vector<std::array<RawValue, kColumns>> rawPool() {
    std::vector<std::array<RawValue, kColumns>> pool;
    for (const Params& line : linePool()) {
        std::array<RawValue, kColumns> raw;
        for (int c = 0; c < kColumns; ++c) {
            const Variant& v = line[static_cast<std::size_t>(c)];
            RawValue& r = raw[static_cast<std::size_t>(c)];
            switch (v.type()) {
                case Variant::Type::Boolean:
                    r = {SQLITE_INTEGER, v.toBool() ? -1 : 0, 0, {}};
                    break;
                case Variant::Type::Integer:
                    r = {SQLITE_INTEGER, v.toInt64(), 0, {}};
                    break;
                case Variant::Type::Double:
                    r = {SQLITE_FLOAT, 0, v.toDouble(), {}};
                    break;
                case Variant::Type::Date:
                    r = {SQLITE_TEXT, 0, 0,
                         v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8()};
                    break;
                case Variant::Type::DateTime:
                    r = {SQLITE_TEXT, 0, 0,
                         v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8()};
                    break;
                case Variant::Type::Text:
                    r = {SQLITE_TEXT, 0, 0, v.toText().toUtf8()};
                    break;
                default:
                    // Null variants end here and keep the NULL that RawValue starts with.
                    break;
            }
        }
        pool.push_back(raw);
    }
    return pool;
}

// A new empty database file; the layer never creates one.
QString newFile(const QTemporaryDir& dir, const char* name) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile::remove(path);
    // A write-ahead log belongs to one particular database file, so one left by an earlier file of
    // this name must not lie beside the new one.
    QFile::remove(path + QStringLiteral("-wal"));
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
    // WAL mode is recorded in the file itself, so the connections that open it later use it too.
    check(db, sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                           nullptr));
    check(db, sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr));
    sqlite3_close(db);
    return path;
}

// One statement is prepared once, then bound, stepped and reset for each row, all inside a single
// transaction.
void insertRaw(const QString& path) {
    static const auto pool = rawPool();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    check(db, sqlite3_prepare_v2(db, insertSql().toUtf8().constData(), -1, &stmt, nullptr));
    // Takes the write lock at once rather than at the first INSERT. Without an open transaction
    // each of the million rows would be its own commit.
    check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    for (int row = 0; row < kRows; ++row) {
        const auto& line = pool[static_cast<std::size_t>(row % kPool)];
        sqlite3_bind_int64(stmt, 1, row / kLinesPerNote + 1);
        sqlite3_bind_int64(stmt, 2, row % kLinesPerNote + 1);
        // Starts after the two numbers bound above. Parameters count from 1 and columns from 0,
        // hence c + 1.
        for (int c = 2; c < kColumns; ++c) {
            const RawValue& v = line[static_cast<std::size_t>(c)];
            switch (v.type) {
                case SQLITE_INTEGER:
                    sqlite3_bind_int64(stmt, c + 1, v.i);
                    break;
                case SQLITE_FLOAT:
                    sqlite3_bind_double(stmt, c + 1, v.d);
                    break;
                case SQLITE_TEXT:
                    // SQLITE_STATIC makes SQLite keep the pointer instead of copying; this holds
                    // because the pool is static and never changes.
                    sqlite3_bind_text(stmt, c + 1, v.text.constData(),
                                      static_cast<int>(v.text.size()), SQLITE_STATIC);
                    break;
                default:
                    // Needed even for NULL: a reset keeps the old bindings, so the previous row's
                    // value would otherwise be inserted again.
                    sqlite3_bind_null(stmt, c + 1);
            }
        }
        check(db, sqlite3_step(stmt));
        // A statement that has been stepped refuses new bindings until it is reset.
        sqlite3_reset(stmt);
    }
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    // Must come before the close, since sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

void insertLayer(const QString& path) {
    static auto pool = linePool();
    const QString sql = insertSql();
    Connection db(path);
    platform::db::Transaction transaction(db);
    for (int row = 0; row < kRows; ++row) {
        // A reference, so the pooled line is renumbered in place without copying its 33 values.
        // The numbers left from its last use do no harm, as both are overwritten before each
        // execute.
        Params& line = pool[static_cast<std::size_t>(row % kPool)];
        line[0] = row / kLinesPerNote + 1;
        line[1] = row % kLinesPerNote + 1;
        db.execute(sql, line);
    }
    transaction.commit();
}

// Created on first use and shared by all benchmarks; the directory and its databases are removed
// when the program ends.
QTemporaryDir& benchDir() {
    static QTemporaryDir dir;
    return dir;
}

// The million-line journal that the reads run over, made once.
const QString& journalFile() {
    static const QString path = [] {
        const QString p = newFile(benchDir(), "journal.mdb");
        insertRaw(p);
        // Built after the load, so the million inserts need not maintain it. It lets the reads
        // reach their range of notes without scanning the whole table.
        Connection(p).execute(QStringLiteral("CREATE INDEX NDI ON Vu_LINII (NDI)"));
        return p;
    }();
    return path;
}

void BM_InsertLayer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = newFile(benchDir(), "insert-layer.mdb");
        state.ResumeTiming();
        insertLayer(path);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertRaw(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = newFile(benchDir(), "insert-raw.mdb");
        state.ResumeTiming();
        insertRaw(path);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadLayer(benchmark::State& state) {
    // Opened before the loop, so making the journal on first use is not part of the measured time.
    Connection db(journalFile());
    int rows = 0;
    for (auto _ : state) {
        Recordset rs = db.query(kRead, {1, kReadNotes});
        rs.disconnect();
        rows = rs.recordCount();
        benchmark::DoNotOptimize(rs.value(0));
    }
    // Compares the last iteration's count with 25,000 * 4 = 100,000, so a read that returns
    // another number of rows is reported as an error.
    if (rows != kReadNotes * kLinesPerNote || state.iterations() == 0)
        state.SkipWithError("wrong row count");
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_ReadRaw(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(journalFile().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    check(db, sqlite3_prepare_v2(db, kRead.toUtf8().constData(), -1, &stmt, nullptr));
    std::size_t rows = 0;
    for (auto _ : state) {
        // Each value by its storage class, as a loop that holds any row would keep it.
        std::vector<Variant> values;
        // Room for 100,000 * 33 = 3,300,000 values up front, so the vector does not regrow during
        // the read.
        values.reserve(static_cast<std::size_t>(kReadNotes * kLinesPerNote * kColumns));
        sqlite3_bind_int(stmt, 1, 1);
        sqlite3_bind_int(stmt, 2, kReadNotes);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < kColumns; ++c) {
                // SQLite types each value, not each column: TERT is an integer in one row and NULL
                // in the next.
                switch (sqlite3_column_type(stmt, c)) {
                    case SQLITE_INTEGER:
                        values.emplace_back(static_cast<long long>(sqlite3_column_int64(stmt, c)));
                        break;
                    case SQLITE_FLOAT:
                        values.emplace_back(sqlite3_column_double(stmt, c));
                        break;
                    case SQLITE_NULL:
                        values.push_back(Variant::null());
                        break;
                    default:
                        values.emplace_back(QString::fromUtf8(
                            reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                            sqlite3_column_bytes(stmt, c)));
                }
            }
        }
        // Makes the statement ready for the next iteration's bindings; it is prepared only once,
        // outside the loop.
        sqlite3_reset(stmt);
        // Every row adds exactly kColumns values, so the division gives the number of rows.
        rows = values.size() / kColumns;
        benchmark::DoNotOptimize(values.data());
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
}

}  // namespace

// The count is fixed at one because a single iteration already inserts a million rows; the reads
// below repeat five times.
BENCHMARK(BM_InsertLayer)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRaw)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLayer)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRaw)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
