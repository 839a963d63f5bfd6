/*
 * Supplies the fixed product name and the version numbers taken from preprocessor macros.
 */
#include "platform/AppInfo.h"

namespace platform {

QString productName() { return QStringLiteral("Dureska"); }
int versionMajor() { return DURESKA_VERSION_MAJOR; }
int versionMinor() { return DURESKA_VERSION_MINOR; }
int programRevision() { return DURESKA_REVISION; }

}  // namespace platform
