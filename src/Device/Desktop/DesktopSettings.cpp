#include "Device/Desktop/DesktopSettings.h"

#include "Engine/Errors.h"
#include "Engine/Log.h"

#include <QDir>
#include <QSettings>

#include <filesystem>

namespace Device {
namespace {

/// How many lines a file has; none when it cannot be read or breaks off in the middle of one.
std::optional<qsizetype> WholeLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    return content.endsWith('\n') ? std::optional(content.count('\n')) : std::nullopt;
}

} // namespace

DesktopSettings::DesktopSettings(const QString& folder) : _path(QDir(folder).absoluteFilePath("settings.ini"))
{
    const QSettings stored(_path, QSettings::IniFormat);
    for (const QString& key : stored.allKeys())
        _values[key] = stored.value(key).toString();
    if (stored.status() != QSettings::NoError || (QFile::exists(_path) && !WholeLines(_path)))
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
    if (draft.status() != QSettings::NoError || WholeLines(draftPath) <= _values.size()) {
        QFile::remove(draftPath);
        throw Engine::Error(QString("Cannot write '%1'.").arg(_path));
    }
    std::filesystem::rename(QFile(draftPath).filesystemFileName(), QFile(_path).filesystemFileName());
}

} // namespace Device
