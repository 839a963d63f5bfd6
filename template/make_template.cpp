// Builds the template company file from SQL scripts and statement layouts:
//   make_template <output file> <schema.sql> [<seed.sql> ...] [<form.csv> ...]
// The scripts run in the order given, inside one transaction, into a temporary file beside
// the output; then the statement forms are added from their layouts in a second one. The
// output is replaced only when everything succeeded. The handle has the program's collation
// and functions, which the schema's columns and indexes use.

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Error.h"
#include "platform/SqlFunctions.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "statements/Seed.h"

namespace fs = std::filesystem;

namespace {

bool readFile(const fs::path& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *text = buffer.str();
    return !in.bad();
}

bool exec(sqlite3* db, const std::string& sql, const std::string& what) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    std::fprintf(stderr, "make_template: %s: %s\n", what.c_str(),
                 message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

// Runs the scripts into a new database at path; false after reporting the first failure.
bool build(const fs::path& path, int count, char** scripts) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "make_template: cannot create %s: %s\n", path.string().c_str(),
                     db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    if (platform::registerSqlFunctions(db) != SQLITE_OK) {
        std::fprintf(stderr, "make_template: cannot register the SQL functions: %s\n",
                     sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    bool ok = exec(db, "BEGIN", "BEGIN");
    for (int i = 0; ok && i < count; ++i) {
        std::string sql;
        if (!readFile(scripts[i], &sql)) {
            std::fprintf(stderr, "make_template: cannot read %s\n", scripts[i]);
            ok = false;
        } else {
            ok = exec(db, sql, scripts[i]);
        }
    }
    ok = ok && exec(db, "COMMIT", "COMMIT");
    if (sqlite3_close(db) != SQLITE_OK) {
        std::fprintf(stderr, "make_template: cannot close %s\n", path.string().c_str());
        ok = false;
    }
    return ok;
}

// Adds the statement forms of the layouts to the file at path, leaving it out of WAL mode as
// the scripts made it; false after reporting the failure.
bool seedForms(const fs::path& path, const std::vector<std::string>& layouts) {
    try {
        platform::db::Connection db(QString::fromStdString(path.string()));
        platform::db::Transaction transaction(db);
        for (const std::string& layout : layouts)
            statements::seedForm(db, QString::fromStdString(layout));
        transaction.commit();
        db.execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
        db.close();
        return true;
    } catch (const platform::Error& e) {
        std::fprintf(stderr, "make_template: %s\n", e.description().toUtf8().constData());
        return false;
    }
}

void removeQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: make_template <output file> <schema.sql> [<seed.sql> ...] [<form.csv> ...]\n");
        return 2;
    }
    const fs::path output = argv[1];
    fs::path temporary = output;
    temporary += ".tmp";

    std::error_code error;
    fs::remove(output, error);
    if (error) {
        std::fprintf(stderr, "make_template: cannot remove %s: %s\n", output.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    removeQuietly(temporary);

    std::vector<char*> scripts;
    std::vector<std::string> layouts;
    for (int i = 2; i < argc; ++i) {
        if (fs::path(argv[i]).extension() == ".csv")
            layouts.emplace_back(argv[i]);
        else
            scripts.push_back(argv[i]);
    }
    if (!build(temporary, static_cast<int>(scripts.size()), scripts.data()) ||
        !seedForms(temporary, layouts)) {
        removeQuietly(temporary);
        return 1;
    }
    fs::rename(temporary, output, error);
    if (error) {
        std::fprintf(stderr, "make_template: cannot rename %s to %s: %s\n",
                     temporary.string().c_str(), output.string().c_str(), error.message().c_str());
        removeQuietly(temporary);
        return 1;
    }
    return 0;
}
