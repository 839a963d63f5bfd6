#pragma once

#include <QString>

// Locks on single bytes of a file, used as marks that their holders are alive. A lock belongs to
// one opening of the file: every other opening, of this process or another, sees it; closing
// another opening leaves it; the system lets it go when its holder ends in any way, a killed
// process included. The bytes themselves are never read or written.
namespace platform {

class ByteLock {
public:
    ByteLock() = default;
    ~ByteLock();
    ByteLock(const ByteLock&) = delete;
    ByteLock& operator=(const ByteLock&) = delete;

    // Opens `path` and takes a shared lock on byte `offset`, letting go of one held before.
    // A missing file is made empty with the permission bits of the file `model`, whatever the
    // umask, as SQLite makes a database's companion files; an empty one this process owns with
    // other bits is given them. Gives the system's reason when it cannot, else an empty text.
    [[nodiscard]] QString take(const QString& path, qint64 offset, const QString& model);
    void release();
    // The file the lock is on (its inode), 0 when none is held.
    qint64 fileId() const;

private:
    int fd_ = -1;
};

enum class ByteLockState { Held, Free, Unknown };

// Tells whether someone holds a lock on a byte of a file: a missing file has none; a file that
// cannot be opened, or a system that cannot tell, gives Unknown.
class ByteLockProbe {
public:
    explicit ByteLockProbe(const QString& path);
    ~ByteLockProbe();
    ByteLockProbe(const ByteLockProbe&) = delete;
    ByteLockProbe& operator=(const ByteLockProbe&) = delete;

    ByteLockState state(qint64 offset) const;
    // The file probed (its inode), 0 when it is missing or could not be opened.
    qint64 fileId() const;

private:
    int fd_ = -1;
    bool missing_ = false;
};

}  // namespace platform
