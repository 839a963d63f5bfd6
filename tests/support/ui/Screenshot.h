#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// The folder window pictures go to: $DURESKA_SCREENSHOTS when set, otherwise "screenshots" in
// the build folder.
QString screenshotFolder();

// Renders `window` as it stands (QWidget::grab) into <screenshotFolder>/<name>.png, making the
// folder when needed. Returns the file's path; empty when it could not be written.
QString saveScreenshot(QWidget& window, const QString& name);

}  // namespace testsupport
