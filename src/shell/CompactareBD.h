#pragma once

#include <QString>
#include <functional>

namespace shell {

// The compaction of the open company file, run at once by the main window's command: shows
// the wait cursor, compacts (compactCompanyFile) and reports success or failure itself. A
// refusal because others have the file open shows its description alone.
void CompactareBD();

// Compacts the company file at `path`: refused (kErrCompanyInUse) while any other program
// instance or connection has it open (CompanyFileLock); the compacted copy is written as a
// temporary file beside it (files::TemporaryFile, named after the file + ".compactare") and
// renamed over the file, with its mode and group, only when complete and flushed;
// `beforeReplace` runs just before that rename. A failure removes the copy and leaves the file
// as it was. Errors go to the caller.
void compactCompanyFile(const QString& path, const std::function<void()>& beforeReplace = {});

}  // namespace shell
