#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/World/WorldObject.h"

#include <QQmlListProperty>

namespace ModelScene {

/// Bends an arrow by spreading its bones along an arc around the forward axis of `parent`.
class ArrowControl : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Engine::WorldObject> bones READ Bones)
    Q_PROPERTY(float radius MEMBER radius NOTIFY arcChanged)
    Q_PROPERTY(float endAngle MEMBER endAngle NOTIFY arcChanged)
    Q_PROPERTY(float startAngle MEMBER startAngle NOTIFY arcChanged)
    Q_PROPERTY(Engine::WorldObject* parent MEMBER centre)

signals:
    void arcChanged();

protected:
    /// Not a number differs from every radius, so that the arc is applied again.
    void OnEnabled() override { lastRadius = qQNaN(); }
    void OnUpdate() override;

private:
    QQmlListProperty<Engine::WorldObject> Bones() { return {this, &bones}; }

    QList<Engine::WorldObject*> bones;
    float radius = 2;
    float endAngle = 90;
    float startAngle = 0;
    QPointer<Engine::WorldObject> centre;
    float lastRadius = qQNaN();
    float lastCoverageAngle = 0;
    float lastStartAngle = 0;
};

} // namespace ModelScene
