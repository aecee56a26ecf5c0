#pragma once

#include "Tracking/Geometry.h"

#include <QJsonArray>
#include <QJsonObject>

#include <stdexcept>

namespace TrackingTool {

/// Throws the message as an error.
[[noreturn]] void Fail(const QString& message);

/// A fault of a file of its own, which the message is about rather than the file that the tool was given.
class FileFault : public std::runtime_error {
public:
    FileFault(const QString& path, const QString& message)
        : std::runtime_error(message.toStdString()), path(path.toStdString())
    {}

    std::string path;
};

QByteArray ReadFile(const QString& path);
QJsonObject ReadJson(const QString& path);
void WriteJson(const QString& path, const QJsonObject& object);

/// The named field, which must be there.
QJsonValue Field(const QJsonValue& object, const QString& name);

QVector3D ToVector(const QJsonValue& value);
QSize ToSize(const QJsonValue& value);
Tracking::Box ToBox(const QJsonValue& value);

/// The lens of pictures of `size`, from an object's "lens" or its "fieldOfView", one of which it must have.
Tracking::Lens ToLens(const QJsonValue& object, QSize size);
/// The fields that `ToLens` reads, in the short form where that says all.
QJsonObject ToJson(const Tracking::Lens& lens);

/// A pose is written as the camera's "position" and "rotation" (w, x, y, z) in the model's space.
Tracking::Pose ToPose(const QJsonValue& value);
QJsonObject ToJson(const Tracking::Pose& pose);

} // namespace TrackingTool
