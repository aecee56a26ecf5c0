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

constexpr qint64 CopyPieceSize = 64 * 1024;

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

void Require(bool succeeded, const QFile& file)
{
    if (!succeeded)
        throw Engine::Error(QString("'%1': %2").arg(file.fileName(), file.errorString()));
}

void CopyFile(const Engine::Assets& pack, const QDir& source, const QDir& destination, const QString& name)
{
    if (name.contains('/') || name == "." || !Engine::Assets::StaysInside(name))
        throw Engine::Error(QString("'%1' is not a plain file name.").arg(name));

    QFile original(pack.PathOf(source.filePath(name)));
    Require(original.open(QIODevice::ReadOnly), original);

    // Not a QSaveFile, which waits for the disk: the copy has a checksum and is made anew in every run.
    const QString path = destination.filePath(name);
    QTemporaryFile draft(path);
    Require(draft.open(), draft);
    while (!original.atEnd()) {
        const QByteArray piece = original.read(CopyPieceSize);
        Require(!piece.isEmpty(), original);
        Require(draft.write(piece) == piece.size(), draft);
    }
    Require(draft.flush(), draft);
    std::filesystem::rename(draft.fileName().toStdString(), path.toStdString());
}

std::string LoadFile(const QString& path)
{
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), file);
    std::string bytes(file.size(), '\0');
    Require(file.read(bytes.data(), std::ssize(bytes)) == std::ssize(bytes), file);
    return bytes;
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
