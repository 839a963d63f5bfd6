#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/Error.h"
#include "platform/db/Connection.h"

namespace {

// The default file system layer, except that the first database file opened while `replacement`
// is set has that file renamed over it at once: what an instance sees that opens a company file
// just before another instance's compaction or restore puts the new file in its place.
struct ReplacingVfs {
    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline QByteArray replacement;

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        const int rc = base->xOpen(base, name, file, flags, outFlags);
        if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && !replacement.isEmpty()) {
            std::rename(replacement.constData(), name);
            replacement.clear();
        }
        return rc;
    }

    explicit ReplacingVfs(const QString& replacementPath) {
        base = sqlite3_vfs_find(nullptr);
        vfs = *base;
        vfs.zName = "replacing";
        vfs.xOpen = &ReplacingVfs::open;
        replacement = QFile::encodeName(replacementPath);
        sqlite3_vfs_register(&vfs, 1);
    }
    ~ReplacingVfs() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(base, 1);
    }
};

void makeFile(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

TEST(DbOpen, AFileReplacedAsItOpensIsBeingMaintainedAndOpensOnTheNextTry) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tavelo01.mdb"));
    const QString compacted = dir.filePath(QStringLiteral("compactat"));
    makeFile(path, "CREATE TABLE vechi (x)");
    makeFile(compacted, "CREATE TABLE nou (x)");
    {
        const ReplacingVfs vfs(compacted);
        try {
            platform::db::Connection opened(path);
            FAIL() << "opened a file replaced under it";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), SQLITE_READONLY_DBMOVED);
            EXPECT_EQ(e.description(),
                      QStringLiteral("Baza de date este in curs de intretinere (compactare sau "
                                     "restaurare). Incercati din nou."));
        }
    }
    platform::db::Connection again(path);
    EXPECT_TRUE(again.hasTable(QStringLiteral("nou")));
}

}  // namespace
