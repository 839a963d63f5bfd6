#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "platform/ByteLock.h"

// Who has a company file open: each program instance that opens the file writes a row into the
// file's table tmp_Sesiuni and, for as long as it runs, holds a lock on the row's byte (its key)
// of the file beside it (sessionLockPath). A row whose byte nobody holds is of an instance that
// has ended, on whatever computer and however it ended: readers leave it out and the next
// registration removes it. The row names both files (their inodes): while the company file is
// the same, a row whose file of the locks is gone (deleted, or made anew since) cannot be told
// from a running instance, as one whose file cannot be read; it stays listed until removed by
// hand. A row that came with a copy of the company file (both files other) is of no instance.
namespace data {

struct Session {
    qint64 key = 0;  // BLOCARE: the row's key and its byte of the lock file
    QString computer;
    QString user;
    qint64 processId = 0;
    QDateTime started;
    bool running = false;  // its byte is held; else whether it runs cannot be told
};

// The file whose byte locks mark the live sessions of a company file.
QString sessionLockPath(const QString& companyPath);

class SessionRegistry {
public:
    explicit SessionRegistry(QString path);  // the company file

    // The sessions whose instance is alive (its byte held, or the lock cannot be tested), in the
    // order they began. Only reads: a table of an earlier shape, without keys, is read as none.
    // Errors go to the caller.
    std::vector<Session> sessions();
    // Removes session `key`'s row, whether or not its instance still runs.
    void remove(qint64 key);

private:
    QString path_;
};

// One program instance's registration in a company file: made in one write transaction, which
// removes the rows of ended instances, takes the smallest key no live instance holds, locks its
// byte (ByteLock::take: the file of the locks has the company file's permission bits) and writes
// the row (computer, process, user, start, the two files). Errors go to the caller, with
// nothing registered: a file of the locks that cannot be opened raises
// platform::kErrProgramMessage naming it and the cause. The registration lasts until the object
// ends, which lets the lock go.
class SessionRegistration {
public:
    SessionRegistration(const QString& path, const QString& user);

    const QString& path() const { return path_; }
    qint64 key() const { return key_; }

private:
    QString path_;
    qint64 key_ = 0;
    platform::ByteLock lock_;
};

// The refusal of an operation that needs the company file to itself while other program
// instances are registered as having it open, naming their computers and users; empty when this
// instance is alone. Run inside a write transaction on the file, it reads the registry under
// that lock. Errors go to the caller.
QString refuzAltiUtilizatori(const QString& path);

// The registration of this program instance: ends an earlier one, then registers in `path`;
// errors go to the caller, the instance then being registered nowhere. It ends when the
// application quits, or at unregisterThisSession.
void registerThisSession(const QString& path, const QString& user);
void unregisterThisSession();
// The key of this instance's session in the company file `path`, when registered there.
std::optional<qint64> thisSessionKey(const QString& path);

}  // namespace data
