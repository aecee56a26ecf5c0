#pragma once

#include "Engine/Assets/Assets.h"

#include <QDir>

#include <string>

namespace Search {

/// A file of the pack, read whole.
struct PackFile : Engine::Asset {
    static std::shared_ptr<PackFile> Read(Engine::Assets& pack, const QString& path);

    QByteArray bytes;
};

/// The file names that a manifest lists, one a line, as they are written.
QStringList ManifestNames(const QByteArray& manifest);

/// Throws unless `name` names a file directly inside a folder.
void RequirePlainFileName(const QString& name);

/// Replaces the file `name` of `folder` with `bytes` at once, so that a failed write leaves the earlier file. Throws.
void WriteCopy(const QDir& folder, const QString& name, const QByteArray& bytes);

/// Throws when the file cannot be read.
std::string LoadFile(const QString& path);

} // namespace Search
