#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/World/WorldObject.h"

namespace ModelScene {

/// Tells all materials where two spheres cut the model open. It writes only when something has changed, and leaves
/// the last values in force when it stops.
class CutSphereShaderDataSetter : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float margin MEMBER margin)
    Q_PROPERTY(float multiplier MEMBER multiplier)
    Q_PROPERTY(Engine::WorldObject* sphere1Transform MEMBER sphere1Transform)
    Q_PROPERTY(float sphere1Radius MEMBER sphere1Radius)
    Q_PROPERTY(Engine::WorldObject* sphere2Transform MEMBER sphere2Transform)
    Q_PROPERTY(float sphere2Radius MEMBER sphere2Radius)

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    /// Where a sphere was last seen to change.
    struct Pose {
        /// The pose of `transform`, or the default one for none.
        static Pose Of(const Engine::WorldObject* transform);
        /// Takes the pose of `transform` if that differs noticeably.
        bool Follow(const Engine::WorldObject* transform);

        QVector3D position;
        QQuaternion rotation;
        QVector3D scale{1, 1, 1};
    };

    void InitializePreviousStates();
    bool FollowChanges();
    void UpdateShaderData(bool isForced);

    float margin = 0.2F;
    float multiplier = 1;
    QPointer<Engine::WorldObject> sphere1Transform;
    float sphere1Radius = 0.5F;
    QPointer<Engine::WorldObject> sphere2Transform;
    float sphere2Radius = 0.5F;

    Pose _prevSphere1;
    Pose _prevSphere2;
    float _prevMargin = 0;
    float _prevMultiplier = 0;
};

} // namespace ModelScene
