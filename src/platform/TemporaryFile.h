#pragma once

#include <QString>

namespace platform::files {

// A new, empty file named `stem` (a path) + ".~" + this computer + "." + this process id + "."
// + six random characters, held locked while this object lives (a lock of its own open file
// description, which SQLite's locks on the same file leave alone) and removed when it ends,
// unless it has been renamed meanwhile. Making one first removes from that folder the
// temporary files so named, with the journal, log and shared memory SQLite may leave beside
// one, that nobody holds locked: whatever computer and process made them, their writer has
// ended. A file this process cannot open or lock to test stays. Raises error 75 when the file
// cannot be made.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& stem);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const QString& fileName() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};

}  // namespace platform::files
