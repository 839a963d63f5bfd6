#pragma once

#include <QString>

class QTemporaryFile;

// The files the program writes beside its data: names made of typed text, temporary files and
// the rights of a file that takes another's place.
namespace platform::files {

// `text` as a file name that stays in the folder it is put in: each character a file name
// cannot hold (/ \ : * ? " < > | and control characters) and each leading "." (a hidden name,
// "." or "..") becomes "_".
QString safeFileName(const QString& text);

// Opens `file` as a new empty temporary file named `stem` (a path) + ".~" + this computer + "."
// + this process id + "." + six random characters, and closes it again; it is removed when
// `file` ends unless renamed. First removes from that folder the temporary files so named (and
// the journal SQLite may leave beside one) of processes of this computer that no longer run:
// those of running processes and of other computers stay. Raises error 75 when the file cannot
// be made.
void openTemporary(QTemporaryFile& file, const QString& stem);

// Gives `file` the permission bits of `model` and, where this process may, its owner and group
// (else the group alone, else the file keeps its own); nothing when `model` does not exist.
// Raises error 75 when the bits cannot be set.
void copyAccessRights(const QString& model, const QString& file);

}  // namespace platform::files
