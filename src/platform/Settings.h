#pragma once

#include <QString>

namespace platform::settings {

// Stand-ins for the registry values and the per-user program settings, kept in INI files
// of the user's configuration folder ($XDG_CONFIG_HOME/Dureska/).

// A registry value: key path such as "Software\\TAVELO\\Setari" and value name; empty
// text when absent.
QString readRegistry(const QString& keyPath, const QString& valueName);
void writeRegistry(const QString& keyPath, const QString& valueName, const QString& value);

// User settings by application name, section and key.
QString getSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void saveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

}  // namespace platform::settings
