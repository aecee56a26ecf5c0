/*
 * Reads files of the pack, checks the names in a manifest, and writes and loads the copies.
 * Require turns a failed file step into an error with the file's name and reason.
 */
#include "Search/Searcher/IndexFiles.h"

#include <QTemporaryFile>

#include <filesystem>

namespace Search {
namespace {

void Require(bool succeeded, const QFile& file)
{
    if (!succeeded)
        throw Engine::Error(QString("'%1': %2").arg(file.fileName(), file.errorString()));
}

} // namespace

std::shared_ptr<PackFile> PackFile::Read(Engine::Assets& pack, const QString& path)
{
    auto file = std::make_shared<PackFile>();
    file->bytes = pack.ReadFile(path);
    return file;
}

QStringList ManifestNames(const QByteArray& manifest)
{
    // "a\r\nb" becomes "a\n\nb", and the empty part is skipped, which leaves "a" and "b". Spaces
    // around a name stay.
    return QString::fromUtf8(manifest).replace('\r', '\n').split('\n', Qt::SkipEmptyParts);
}

void RequirePlainFileName(const QString& name)
{
    if (name.contains('/') || name == "." || !Engine::Assets::StaysInside(name))
        throw Engine::Error(QString("'%1' is not a plain file name.").arg(name));
}

void WriteCopy(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    RequirePlainFileName(name);
    // Not a QSaveFile, which waits for the disk: the copy has a checksum and is made anew in every run.
    const QString path = folder.filePath(name);
    // Made from the target's path, the draft lies in the same folder, so the rename stays within
    // it. When a step throws, the destructor removes the draft.
    QTemporaryFile draft(path);
    Require(draft.open(), draft);
    Require(draft.write(bytes) == bytes.size(), draft);
    // Bytes may still wait in the buffer, and a rename before they are written out could put an
    // incomplete file in place.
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

} // namespace Search
