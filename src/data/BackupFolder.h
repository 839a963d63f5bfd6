#pragma once

#include <QString>

namespace data {

// The backup folder "Salv_Tavelo" of the databases folder, in whatever letter case it exists,
// without a final "/". Backups, the restore dialog and the copies kept before a restore use it.
QString backupFolder();

// The backup folder, made when missing (its parent, the databases folder, must exist);
// ends in "/". Raises error 75 when it cannot be made.
QString makeBackupFolder();

}  // namespace data
