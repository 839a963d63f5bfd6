/*
 * Keeps two per-user INI stores, one for registry-like values and one for program settings, and
 * addresses each value by a slash-separated path. Every call opens its store afresh, so no state
 * is shared between calls, and the writers sync before they return.
 */
#include "platform/Settings.h"

#include <QSettings>

namespace platform::settings {

namespace {

// QSettings separates groups with a slash, so the key path A\B with value name C is stored under
// A/B/C.
QString groupOf(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// QSettings cannot be copied; returning it works because the object is built directly in the
// caller.
QSettings store(const QString& file) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dureska"), file);
}

}  // namespace

QString readRegistry(const QString& keyPath, const QString& valueName) {
    return store(QStringLiteral("registry"))
        .value(groupOf(keyPath) + QLatin1Char('/') + valueName)
        .toString();
}

void writeRegistry(const QString& keyPath, const QString& valueName, const QString& value) {
    QSettings s = store(QStringLiteral("registry"));
    s.setValue(groupOf(keyPath) + QLatin1Char('/') + valueName, value);
    s.sync();
}

QString getSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    return store(QStringLiteral("settings"))
        .value(appName + QLatin1Char('/') + section + QLatin1Char('/') + key, defaultValue)
        .toString();
}

void saveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value) {
    QSettings s = store(QStringLiteral("settings"));
    s.setValue(appName + QLatin1Char('/') + section + QLatin1Char('/') + key, value);
    s.sync();
}

}  // namespace platform::settings
