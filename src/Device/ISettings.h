#pragma once

#include <QString>

namespace Device {

/// Persistent key-value settings. A missing value reads as 0 or as the empty text.
class ISettings {
public:
    virtual ~ISettings() = default;

    virtual bool HasKey(const QString& key) const = 0;
    virtual QString GetString(const QString& key) const = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;

    /// Writes everything to storage, wholly or not at all; throws when that fails.
    virtual void Save() = 0;

    int GetInt(const QString& key) const { return GetString(key).toInt(); }
    void SetInt(const QString& key, int value) { SetString(key, QString::number(value)); }
};

} // namespace Device
