#pragma once

#include <QString>

namespace platform {

// The product name shown as the default title of messages.
QString productName();
// The program's three-part version; the revision identifies the company-file structure
// level the program expects (stamped into and compared with each company file).
int versionMajor();
int versionMinor();
int programRevision();

}  // namespace platform
