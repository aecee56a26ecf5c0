#include "Engine/World/WorldObject.h"

namespace Engine {

QQuaternion LookRotation(QVector3D forward, QVector3D up)
{
    return QQuaternion::fromDirection(-forward.normalized(), up);
}

void WorldObject::SetWorldPosition(QVector3D position)
{
    setPosition(parentNode() ? parentNode()->mapPositionFromScene(position) : position);
}

void WorldObject::SetWorldRotation(const QQuaternion& rotation)
{
    // Qt compares what it is given with its normalised copy, so the same rotation could cause a new frame every time.
    const QQuaternion local = parentNode() ? parentNode()->sceneRotation().conjugated() * rotation : rotation;
    if ((local.normalized() - this->rotation()).length() > 1e-6F)
        setRotation(local);
}

void WorldObject::RotateAround(QVector3D point, QVector3D axis, float degrees)
{
    const auto turn = QQuaternion::fromAxisAndAngle(axis, degrees);
    SetWorldPosition(point + turn * (scenePosition() - point));
    SetWorldRotation(turn * sceneRotation());
}

void WorldObject::ApplyActive()
{
    setVisible(IsActive());
    emit activeChanged();
}

void WorldText::SetText(const QString& text)
{
    if (std::exchange(_text, text) != text)
        emit textChanged();
}

} // namespace Engine
