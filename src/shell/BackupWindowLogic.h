#pragma once

#include <QString>

// The rules of the backup window frmSalvare.
namespace shell {

// The path the window proposes: the backup folder and the backup name of this moment.
QString proposedBackupPath();

// Button "Ok": copies the company file into the folder of `pathText` (its text up to the last
// "/"; the name part is not used) under the backup name of this moment, never replacing a file
// (data::CopiazaBazaDate: "_2", "_3", ... when the name is taken). A missing last folder named
// like the backup folder is made first. Shows the
// refusals and the success itself and reports errors as the window's "cmdOK_Click".
void saveBackupTo(const QString& pathText);

}  // namespace shell
