/*
 * Converts the window's rectangle between pixels and the twips held as text in the user settings.
 * Reading and writing use the same four keys and the same factor, so a stored placement comes back
 * as the same pixels.
 */
#include "shell/MainPlacement.h"

#include <QString>
#include <cmath>

#include "platform/Settings.h"

namespace shell {

namespace {

constexpr double kTwipsPerPixel = 15.0;

const QString kApp = QStringLiteral("Dureska");
const QString kSection = QStringLiteral("Settings");

std::optional<int> readPixels(const QString& key) {
    bool ok = false;
    const double twips = platform::settings::getSetting(kApp, kSection, key).toDouble(&ok);
    if (!ok || !std::isfinite(twips)) return std::nullopt;
    // Rounds to the nearest pixel: 1510 twips are 100.67 pixels and give 101, where a plain cast
    // would give 100.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// A width of 1280 pixels is written as "19200".
void writePixels(const QString& key, int pixels) {
    platform::settings::saveSetting(kApp, kSection, key,
                                    QString::number(static_cast<float>(pixels * kTwipsPerPixel)));
}

}  // namespace

std::optional<QRect> storedPlacement() {
    const std::optional<int> left = readPixels(QStringLiteral("MainLeft"));
    const std::optional<int> top = readPixels(QStringLiteral("MainTop"));
    const std::optional<int> width = readPixels(QStringLiteral("MainWidth"));
    const std::optional<int> height = readPixels(QStringLiteral("MainHeight"));
    // One unreadable key discards the other three, so a rectangle is never put together from
    // stored and made-up values.
    if (!left || !top || !width || !height) return std::nullopt;
    return QRect(*left, *top, *width, *height);
}

void storePlacement(const QRect& placement) {
    writePixels(QStringLiteral("MainLeft"), placement.x());
    writePixels(QStringLiteral("MainTop"), placement.y());
    writePixels(QStringLiteral("MainWidth"), placement.width());
    writePixels(QStringLiteral("MainHeight"), placement.height());
}

}  // namespace shell
