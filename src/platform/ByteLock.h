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

    // Opens `path` (made empty when missing) and takes a shared lock on byte `offset`, letting go
    // of one held before. Raises kErrFileAccess, naming the file, when it cannot.
    void take(const QString& path, qint64 offset);
    void release();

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

private:
    int fd_ = -1;
    bool missing_ = false;
};

}  // namespace platform
