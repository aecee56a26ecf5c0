#pragma once

#include "Engine/Scene/Component.h"

#include <QQuaternion>
#include <QVector3D>

namespace Engine {

/// One input of an orbit: its value and the range that it stays in or wraps around.
struct OrbitAxis {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(float value MEMBER value)
    Q_PROPERTY(float min MEMBER min)
    Q_PROPERTY(float max MEMBER max)
    Q_PROPERTY(bool wrap MEMBER wrap)

public:
    float value = 0;
    float min = 0;
    float max = 0;
    bool wrap = false;

    bool operator==(const OrbitAxis&) const = default;
};

struct OrbitAxes {
    OrbitAxis horizontal, vertical, radial;

    bool operator==(const OrbitAxes&) const = default;
};

struct CameraPose {
    QVector3D position;
    QQuaternion rotation;
    /// Across the screen's shorter side, in degrees, so that turning the device keeps the subject in view.
    float fieldOfView = 0;
};

/// Puts the virtual camera of the same object on a sphere around that object, looking at it. At zero it looks along
/// −Z; the horizontal axis moves it to its left and the vertical one up, in degrees; the radial one scales `radius`.
class OrbitalFollow : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float radius MEMBER radius)
    Q_PROPERTY(Engine::OrbitAxis horizontalAxis MEMBER horizontalAxis)
    Q_PROPERTY(Engine::OrbitAxis verticalAxis MEMBER verticalAxis)
    Q_PROPERTY(Engine::OrbitAxis radialAxis MEMBER radialAxis)

public:
    CameraPose Pose() const;

    OrbitAxes Axes() const { return {horizontalAxis, verticalAxis, radialAxis}; }
    void SetAxes(const OrbitAxes& axes);

    float radius = 5;
    OrbitAxis horizontalAxis{0, -180, 180, true};
    OrbitAxis verticalAxis{0, -10, 80, false};
    OrbitAxis radialAxis{1, 1, 1, false};
};

/// A point of view that the brain can take. Of those that are running, the one that was enabled last is the active one.
class VirtualCamera : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float fieldOfView MEMBER fieldOfView)
    Q_PROPERTY(float landscapeFieldOfView MEMBER landscapeFieldOfView)

public:
    CameraPose Pose() const;

private:
    float fieldOfView = 45;
    /// For a subject that is wider than tall; with 0 it is `fieldOfView` in landscape too.
    float landscapeFieldOfView = 0;
};

/// Moves the camera that carries it to the active virtual camera, gliding over when that changes.
class CameraBrain : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float blendDuration MEMBER blendDuration)

public:
    VirtualCamera* ActiveVirtualCamera() const { return _active; }
    bool IsBlending() const { return _blendStart.has_value(); }

signals:
    void cameraActivated();

protected:
    void OnLateUpdate() override;

private:
    float blendDuration = 0;
    Ref<VirtualCamera> _active;
    std::optional<CameraPose> _pose;
    std::optional<CameraPose> _blendStart;
    double _blendStartTime = 0;
};

} // namespace Engine
