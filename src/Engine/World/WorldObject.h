#pragma once

#include "Engine/Scene/SceneObject.h"

#include <private/qquick3dnode_p.h>

namespace Engine {

/// The rotation that turns forward (−Z) to `forward` and keeps up (+Y) as near to `up` as it can.
QQuaternion LookRotation(QVector3D forward, QVector3D up = {0, 1, 0});

/// A scene object in 3D. Its world pose is read with Qt's `scenePosition`, `sceneRotation`, `sceneScale`, `forward`
/// and `up`. Declare a scene's root outside its `View3D` and show it through `importScene`.
class WorldObject : public QQuick3DNode, public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)

public:
    WorldObject() : SceneObject(this) {}

    void SetWorldPosition(QVector3D position);
    void SetWorldRotation(const QQuaternion& rotation);

    /// Turns position and orientation about the world axis through `point`.
    void RotateAround(QVector3D point, QVector3D axis, float degrees);

signals:
    void activeChanged();

protected:
    void ApplyActive() override;
};

/// A text placed in 3D; the item inside it draws it. It reads correctly when forward points away from the viewer.
class WorldText : public WorldObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    QString Text() const { return _text; }
    void SetText(const QString& text);

signals:
    void textChanged();

private:
    QString _text;
};

} // namespace Engine
