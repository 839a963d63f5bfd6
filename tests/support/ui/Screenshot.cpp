/*
 * Finds the folder for window pictures and writes a widget's grabbed picture into it as PNG; a
 * folder that cannot be made and a failed write both give an empty path.
 */
#include "support/ui/Screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace testsupport {

QString screenshotFolder() {
    const QString chosen = qEnvironmentVariable("DURESKA_SCREENSHOTS");
    return chosen.isEmpty() ? QStringLiteral(DURESKA_SCREENSHOT_DIR) : chosen;
}

QString saveScreenshot(QWidget& window, const QString& name) {
    const QDir folder(screenshotFolder());
    if (!folder.mkpath(QStringLiteral("."))) return QString();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    return window.grab().save(path, "PNG") ? path : QString();
}

}  // namespace testsupport
