#include "Device/Desktop/DesktopSettings.h"

#include "Engine/Errors.h"
#include "Engine/Log.h"

#include <QDir>
#include <QSettings>

#include <filesystem>

namespace Device {

DesktopSettings::DesktopSettings(const QString& folder) : _path(QDir(folder).absoluteFilePath("settings.ini"))
{
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
        Engine::Log::Error(QString("Cannot write to the data folder '%1'; nothing will be saved.").arg(folder));

    const QSettings stored(_path, QSettings::IniFormat);
    for (const QString& key : stored.allKeys())
        _values[key] = stored.value(key).toString();
    if (stored.status() != QSettings::NoError || QFileInfo(_path).isDir())
        Engine::Log::Error(QString("Cannot read all of the settings in '%1'.").arg(_path));
}

void DesktopSettings::Save()
{
    // A fresh draft each time: QSettings keeps its first error for good, so a damaged file would hide a failed write,
    // and the lock that a killed run left behind would stall it for half a minute.
    const QString draftPath = _path + ".new";
    QFile::remove(draftPath);
    QFile::remove(draftPath + ".lock");
    QSettings draft(draftPath, QSettings::IniFormat);
    for (const auto [key, value] : _values.asKeyValueRange())
        draft.setValue(key, value);
    draft.sync();

    // Qt 6.4 reports success when its last write to a full disk fails. A whole file has a heading and a line for each
    // key.
    QFile written(draftPath);
    if (draft.status() != QSettings::NoError || !written.open(QIODevice::ReadOnly) ||
        written.readAll().count('\n') <= _values.size()) {
        written.remove();
        throw Engine::Error(QString("Cannot write '%1'.").arg(_path));
    }
    std::filesystem::rename(written.filesystemFileName(), QFile(_path).filesystemFileName());
}

} // namespace Device
