#pragma once

#include <QString>

// The files the program writes beside its data: names made of typed text, copies that take a
// free name and the rights of a file that takes another's place.
namespace platform::files {

// `text` as a file name that stays in the folder it is put in: each character a file name
// cannot hold (/ \ : * ? " < > | and control characters) and each leading "." (a hidden name,
// "." or "..") becomes "_".
QString safeFileName(const QString& text);

// Gives the complete file `file` the name `target` or, when a file has that name, the first
// free of the names with "_2", "_3", ... before its extension, and returns the name given. Each
// name is taken in one step that fails when a file has it (never a test, then a rename over
// it), so no file is ever replaced, whoever makes one of that name at the same moment. Raises
// error 75 when the file cannot be renamed.
QString renameToFreeName(const QString& file, const QString& target);

// Gives `file` the permission bits of `model` and, where this process may, its owner and group
// (else the group alone, else the file keeps its own); nothing when `model` does not exist.
// Raises error 75 when the bits cannot be set.
void copyAccessRights(const QString& model, const QString& file);

}  // namespace platform::files
