#include "Search/Searcher/IndexFiles.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Log.h"
#include "FullText/Schema.h"

#include <QDir>
#include <QTemporaryFile>

#include <filesystem>

namespace Search {
namespace {

using namespace FullText;

std::optional<QStringList> ReadManifest(const Engine::Assets& pack)
{
    const QString path = QDir(SearchFolderName).filePath(ManifestFileName);
    try {
        return QString::fromUtf8(pack.ReadFile(path)).replace('\r', '\n').split('\n', Qt::SkipEmptyParts);
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to load manifest file: " + Engine::MessageOf(error) + " from path " + path);
        return std::nullopt;
    }
}

void CopyFile(const Engine::Assets& pack, const QDir& source, const QDir& destination, const QString& name)
{
    if (name.contains('/') || name == "." || !Engine::Assets::StaysInside(name))
        throw Engine::Error(QString("'%1' is not a plain file name.").arg(name));

    const QByteArray bytes = pack.ReadFile(source.filePath(name));
    const QString path = destination.filePath(name);
    // Not a QSaveFile, which waits for the disk: the copy has a checksum and is made anew in every run.
    QTemporaryFile draft(path);
    if (!draft.open() || draft.write(bytes) != bytes.size() || !draft.flush())
        throw Engine::Error(QString("Cannot write '%1': %2").arg(path, draft.errorString()));
    std::filesystem::rename(draft.fileName().toStdString(), path.toStdString());
}

std::string LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Engine::Error(QString("Cannot read '%1': %2").arg(path, file.errorString()));
    return file.readAll().toStdString();
}

} // namespace

std::string CopyAndLoadIndex(const Engine::Assets& pack, const QString& dataFolder)
{
    const QDir source(QDir(SearchFolderName).filePath(IndexFolderName));
    const QDir destination(QDir(dataFolder).absoluteFilePath(source.path()));
    destination.mkpath(".");

    const std::optional<QStringList> manifest = ReadManifest(pack);
    for (const QString& name : manifest.value_or(QStringList())) {
        try {
            CopyFile(pack, source, destination, name);
        } catch (const std::exception& error) {
            Engine::Log::Error("Error copying file: " + Engine::MessageOf(error));
        }
    }

    if (manifest && !manifest->contains(IndexFileName))
        throw Engine::Error(QString("The manifest does not list '%1'.").arg(IndexFileName));
    return LoadFile(destination.filePath(IndexFileName));
}

} // namespace Search
