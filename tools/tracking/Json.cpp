#include "Json.h"

#include <QFile>
#include <QJsonDocument>
#include <QQuaternion>
#include <QSaveFile>

#include <stdexcept>

namespace TrackingTool {

namespace {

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
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(ReadFile(path), &error);
    if (error.error != QJsonParseError::NoError)
        Fail(path + ": " + error.errorString());
    return document.object();
}

void WriteJson(const QString& path, const QJsonObject& object)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(object).toJson()) < 0 || !file.commit())
        Fail(path + ": " + file.errorString());
}

QJsonValue Field(const QJsonValue& object, const QString& name)
{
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
    if (std::min(numbers[0], numbers[1]) < 1)
        Fail("a size is empty");
    return {int(numbers[0]), int(numbers[1])};
}

Tracking::Box ToBox(const QJsonValue& value)
{
    return {ToVector(Field(value, "min")), ToVector(Field(value, "max"))};
}

Tracking::Pose ToPose(const QJsonValue& value)
{
    const auto rotation = Numbers(Field(value, "rotation"), 4);
    Tracking::Pose pose;
    pose.rotate(QQuaternion(rotation[0], rotation[1], rotation[2], rotation[3]).normalized().conjugated());
    pose.translate(-ToVector(Field(value, "position")));
    return pose;
}

QJsonObject ToJson(const Tracking::Pose& pose)
{
    const QMatrix4x4 camera = pose.inverted();
    const QQuaternion rotation = QQuaternion::fromRotationMatrix(camera.toGenericMatrix<3, 3>());
    return {{"position", QJsonArray{camera(0, 3), camera(1, 3), camera(2, 3)}},
            {"rotation", QJsonArray{rotation.scalar(), rotation.x(), rotation.y(), rotation.z()}}};
}

} // namespace TrackingTool
