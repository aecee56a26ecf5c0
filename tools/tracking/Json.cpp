/*
 * Turns JSON into vectors, boxes, lenses and poses, and lenses and poses back into JSON. Number
 * lists pass through Numbers, which checks their length, so the converters can index the result
 * directly. Bad input ends in an exception: Fail throws a plain runtime error, while malformed
 * JSON throws a FileFault that also carries the path.
 */
#include "Json.h"

#include <QFile>
#include <QJsonDocument>
#include <QQuaternion>
#include <QSaveFile>
#include <QtMath>

#include <stdexcept>

namespace TrackingTool {

namespace {

// Elements that are not numbers are dropped before counting, so [1, "a", 3] holds two numbers and
// fails where three are wanted. A value that is no array counts as an empty one.
std::vector<float> Numbers(const QJsonValue& value, int count)
{
    std::vector<float> numbers;
    for (const QJsonValue& element : value.toArray()) {
        if (element.isDouble())
            numbers.push_back(element.toDouble());
    }
    if (std::ssize(numbers) != count)
        Fail(QString("%1 is not a list of %2 numbers")
                 .arg(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact))
                 .arg(count));
    return numbers;
}

} // namespace

void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path + ": " + file.errorString());
    return file.readAll();
}

QJsonObject ReadJson(const QString& path)
{
    const QByteArray text = ReadFile(path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Qt counts the offset past the character that it could not take.
        const QByteArray before = text.first(std::clamp<qsizetype>(error.offset - 1, 0, text.size()));
        const qsizetype line = before.count('\n') + 1;
        // Decoding first makes the column count characters rather than bytes. On the first line
        // lastIndexOf gives -1, so the cut starts at byte 0.
        const qsizetype column = QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size() + 1;
        throw FileFault(path,
                        QString("malformed at line %1, column %2: %3").arg(line).arg(column).arg(error.errorString()));
    }
    // A document whose top level is an array yields an empty object here, which shows up later as
    // a missing field.
    return document.object();
}

void WriteJson(const QString& path, const QJsonObject& object)
{
    QSaveFile file(path);
    // QSaveFile puts the new text in place at commit, so a failed write leaves an existing file as
    // it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(object).toJson()) < 0 || !file.commit())
        Fail(path + ": " + file.errorString());
}

QJsonValue Field(const QJsonValue& object, const QString& name)
{
    // A field that is present but null passes, since null is not undefined; the converter that
    // takes the value has to deal with it.
    if (object[name].isUndefined())
        Fail("the field \"" + name + "\" is missing");
    return object[name];
}

QVector3D ToVector(const QJsonValue& value)
{
    const auto numbers = Numbers(value, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

QSize ToSize(const QJsonValue& value)
{
    const auto numbers = Numbers(value, 2);
    // Checked before the fractions are cut off, so 0.5 fails rather than becoming 0, while 640.9
    // becomes 640.
    if (std::min(numbers[0], numbers[1]) < 1)
        Fail("a size is empty");
    return {int(numbers[0]), int(numbers[1])};
}

Tracking::Box ToBox(const QJsonValue& value)
{
    return {ToVector(Field(value, "min")), ToVector(Field(value, "max"))};
}

Tracking::Lens ToLens(const QJsonValue& object, QSize size)
{
    // "lens" wins when both forms are present. A "fieldOfView" that is not a number reads as 0 and
    // fails the range check.
    if (object["lens"].isUndefined()) {
        const double fieldOfView = Field(object, "fieldOfView").toDouble();
        if (fieldOfView <= 0 || fieldOfView >= 180)
            Fail("\"fieldOfView\" must lie between 0 and 180");
        return Tracking::Lens::WithFieldOfView(size, fieldOfView);
    }
    const QJsonValue lens = object["lens"];
    const auto focalLength = Numbers(Field(lens, "focalLength"), 2);
    const auto principalPoint = Numbers(Field(lens, "principalPoint"), 2);
    if (!(std::min(focalLength[0], focalLength[1]) > 0))
        Fail("a lens's focal lengths must be positive");
    Tracking::Lens result{size, {focalLength[0], focalLength[1]}, {principalPoint[0], principalPoint[1]}};
    if (!lens["distortion"].isUndefined())
        std::ranges::copy(Numbers(lens["distortion"], 5), result.distortion.begin());
    return result;
}

QJsonObject ToJson(const Tracking::Lens& lens)
{
    // Made just for its principal point; the angle of 1 is a filler.
    const Tracking::Lens centred = Tracking::Lens::WithFieldOfView(lens.size, 1);
    const bool isShort = lens.principalPoint == centred.principalPoint &&
                         lens.focalLength.x() == lens.focalLength.y() && !lens.HasDistortion();
    // The angle spans the longer side: 640 by 480 with a focal length of 320 gives 2 * atan(1), or
    // 90 degrees.
    if (isShort)
        return {{"fieldOfView", qRadiansToDegrees(2 * std::atan(std::max(lens.size.width(), lens.size.height()) / 2.0 /
                                                                lens.focalLength.x()))}};
    QJsonArray distortion;
    for (double coefficient : lens.distortion)
        distortion.append(coefficient);
    return {{"lens", QJsonObject{{"focalLength", QJsonArray{lens.focalLength.x(), lens.focalLength.y()}},
                                 {"principalPoint", QJsonArray{lens.principalPoint.x(), lens.principalPoint.y()}},
                                 {"distortion", distortion}}}};
}

Tracking::Pose ToPose(const QJsonValue& value)
{
    const auto rotation = Numbers(Field(value, "rotation"), 4);
    Tracking::Pose pose;
    // The file places the camera in the model's space, whereas a pose takes model points to the
    // camera, so both parts are inverted. The translation is added last because it must act on a
    // point first. Normalizing lets the file hold a quaternion of another length.
    pose.rotate(QQuaternion(rotation[0], rotation[1], rotation[2], rotation[3]).normalized().conjugated());
    pose.translate(-ToVector(Field(value, "position")));
    return pose;
}

QJsonObject ToJson(const Tracking::Pose& pose)
{
    // The inverse is the camera's own placement: its last column is the position, its upper left 3
    // by 3 part the rotation.
    const QMatrix4x4 camera = pose.inverted();
    const QQuaternion rotation = QQuaternion::fromRotationMatrix(camera.toGenericMatrix<3, 3>());
    return {{"position", QJsonArray{camera(0, 3), camera(1, 3), camera(2, 3)}},
            {"rotation", QJsonArray{rotation.scalar(), rotation.x(), rotation.y(), rotation.z()}}};
}

} // namespace TrackingTool
