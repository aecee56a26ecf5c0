/*
 * Writes targets to disk and reads them back. Save serialises the views in memory, hashes the
 * bytes and writes everything in one go; Load checks the signature, then the checksum, and only
 * then decodes. The stream operators come in pairs that must handle the same fields in the same
 * order. A change to that layout needs a new Signature, or older files would be decoded wrongly.
 */
#include "Tracking/Target.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include <stdexcept>

// A target file is the signature, the SHA-256 of the rest, and the views as a QDataStream.

namespace Tracking {

namespace {

// Must stay a prefix of Signature: Load uses it to tell a target of another version from a file of
// some other kind.
constexpr QByteArrayView Kind = "car-manual target ";
constexpr QByteArrayView Signature = "car-manual target 2\n";
constexpr auto Checksum = QCryptographicHash::Sha256;
constexpr int PictureQuality = 92;

[[noreturn]] void Fail(const QString& path, const QString& problem)
{
    throw std::runtime_error(QString("Target file %1: %2").arg(path, problem).toStdString());
}

// Reader and writer must share these settings, or the fields no longer line up. Single precision
// also applies to doubles, so focal lengths and principal points are rounded to floats when saved.
void SetFormat(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_6_4);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

template <typename T>
QDataStream& operator<<(QDataStream& stream, const std::vector<T>& items)
{
    stream << quint32(items.size());
    for (const T& item : items)
        stream << item;
    return stream;
}

template <typename T>
QDataStream& operator>>(QDataStream& stream, std::vector<T>& items)
{
    quint32 count = 0;
    stream >> count;
    // Items are added one by one rather than reserved from `count`, so a wrong count costs no huge
    // allocation. If the data ends early, the loop stops after the first item that fails, and the
    // bad status is left for Load to find.
    while (items.size() < count && stream.status() == QDataStream::Ok)
        stream >> items.emplace_back();
    return stream;
}

} // namespace

// The operators for single items are static members of Tracking rather than of the unnamed
// namespace: the vector templates above find them by their argument's namespace, and that lookup
// does not reach into an unnamed one.
static QDataStream& operator<<(QDataStream& stream, const Feature& feature)
{
    stream << feature.point;
    for (quint64 bits : feature.descriptor)
        stream << bits;
    return stream;
}

static QDataStream& operator>>(QDataStream& stream, Feature& feature)
{
    stream >> feature.point;
    for (quint64& bits : feature.descriptor)
        stream >> bits;
    return stream;
}

static QDataStream& operator<<(QDataStream& stream, const Corner& corner)
{
    return stream << corner.point << corner.normal;
}

static QDataStream& operator>>(QDataStream& stream, Corner& corner)
{
    return stream >> corner.point >> corner.normal;
}

/// A view's picture is free of distortion, so its lens is a pinhole of the picture's size.
static QDataStream& operator<<(QDataStream& stream, const ReferenceView& view)
{
    QBuffer picture;
    // An encoding failure cannot be returned from here, so it is left in the stream's status,
    // which Save checks before it opens the file.
    if (!view.picture.save(&picture, "JPEG", PictureQuality))
        stream.setStatus(QDataStream::WriteFailed);
    return stream << picture.data() << view.lens.focalLength << view.lens.principalPoint << view.pose << view.features
                  << view.corners;
}

static QDataStream& operator>>(QDataStream& stream, ReferenceView& view)
{
    QByteArray picture;
    stream >> picture >> view.lens.focalLength >> view.lens.principalPoint >> view.pose >> view.features >>
        view.corners;
    // Written as !(x > 0) so that NaN is refused along with zero and negative values.
    if (!view.picture.loadFromData(picture, "JPEG") || !(view.lens.focalLength.x() > 0) ||
        !(view.lens.focalLength.y() > 0))
        stream.setStatus(QDataStream::ReadCorruptData);
    // The size is not stored; it comes from the decoded picture, and so the two always agree.
    view.lens.size = view.picture.size();
    return stream;
}

Target Target::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, file.errorString());
    // A file shorter than the signature yields fewer bytes and fails the comparison like any other
    // mismatch.
    const QByteArray signature = file.read(Signature.size());
    if (signature != Signature) {
        Fail(path, signature.startsWith(Kind)
                       ? "made by another version of the tracking tool; make it again with this one"
                       : "not a target");
    }
    const QByteArray checksum = file.read(QCryptographicHash::hashLength(Checksum));
    const QByteArray body = file.readAll();
    if (QCryptographicHash::hash(body, Checksum) != checksum)
        Fail(path, "damaged");

    Target target;
    QDataStream stream(body);
    SetFormat(stream);
    stream >> target.views;
    // A matching checksum only shows that the bytes are as written; they may still not decode.
    // Empty targets are refused too, so a loaded one has at least one view.
    if (stream.status() != QDataStream::Ok || target.views.empty())
        Fail(path, "damaged");
    return target;
}

void Target::Save(const QString& path) const
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    SetFormat(stream);
    stream << views;
    if (stream.status() != QDataStream::Ok)
        Fail(path, "its pictures cannot be compressed");

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier file at `path` as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(Signature.toByteArray() + QCryptographicHash::hash(body, Checksum) + body) < 0 || !file.commit())
        Fail(path, file.errorString());
}

} // namespace Tracking
