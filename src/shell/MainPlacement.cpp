#include "shell/MainPlacement.h"

#include <QString>
#include <cmath>

#include "platform/Settings.h"

namespace shell {

namespace {

constexpr double kTwipsPerPixel = 15.0;

const QString kApp = QStringLiteral("Dureska");
const QString kSection = QStringLiteral("Settings");

int readPixels(const QString& key, double defaultTwips) {
    bool ok = false;
    const double twips = platform::settings::getSetting(kApp, kSection, key).toDouble(&ok);
    return static_cast<int>(
        std::lround((ok && std::isfinite(twips) ? twips : defaultTwips) / kTwipsPerPixel));
}

void writePixels(const QString& key, int pixels) {
    platform::settings::saveSetting(kApp, kSection, key,
                                    QString::number(static_cast<float>(pixels * kTwipsPerPixel)));
}

}  // namespace

QRect storedPlacement() {
    return QRect(readPixels(QStringLiteral("MainLeft"), 1000),
                 readPixels(QStringLiteral("MainTop"), 1000),
                 readPixels(QStringLiteral("MainWidth"), 6500),
                 readPixels(QStringLiteral("MainHeight"), 6500));
}

void storePlacement(const QRect& placement) {
    writePixels(QStringLiteral("MainLeft"), placement.x());
    writePixels(QStringLiteral("MainTop"), placement.y());
    writePixels(QStringLiteral("MainWidth"), placement.width());
    writePixels(QStringLiteral("MainHeight"), placement.height());
}

}  // namespace shell
