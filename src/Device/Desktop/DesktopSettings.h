#pragma once

#include "Device/ISettings.h"

#include <QMap>

namespace Device {

/// The settings in `settings.ini` of a folder. A file that cannot be read is logged.
class DesktopSettings : public ISettings {
public:
    explicit DesktopSettings(const QString& folder);

    bool HasKey(const QString& key) const override { return _values.contains(key); }
    QString GetString(const QString& key) const override { return _values.value(key); }
    void SetString(const QString& key, const QString& value) override { _values[key] = value; }
    void Save() override;

private:
    QString _path;
    QMap<QString, QString> _values;
};

} // namespace Device
