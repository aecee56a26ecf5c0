#pragma once

#include "Engine/World/CameraRig.h"
#include "Shell/Input/InputEvent.h"

namespace Shell {

/// How gestures move the orbit camera.
class CameraData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::InputEvent* inputEvent MEMBER inputEvent)
    Q_PROPERTY(float rotationSpeed MEMBER rotationSpeed)
    Q_PROPERTY(bool invertXRotation MEMBER invertXRotation)
    Q_PROPERTY(bool invertYRotation MEMBER invertYRotation)
    Q_PROPERTY(float inertiaDamping MEMBER inertiaDamping)
    Q_PROPERTY(float momentumMultiplier MEMBER momentumMultiplier)
    Q_PROPERTY(float zoomSpeed MEMBER zoomSpeed)
    Q_PROPERTY(float zoomInertiaDamping MEMBER zoomInertiaDamping)
    Q_PROPERTY(float zoomMomentumMultiplier MEMBER zoomMomentumMultiplier)
    Q_PROPERTY(float maxZoomDistance MEMBER maxZoomDistance)
    Q_PROPERTY(float minZoomDistance MEMBER minZoomDistance)
    Q_PROPERTY(float panSpeed MEMBER panSpeed)
    Q_PROPERTY(bool invertXMovement MEMBER invertXMovement)
    Q_PROPERTY(bool invertYMovement MEMBER invertYMovement)

public:
    InputEvent* inputEvent = nullptr;
    float rotationSpeed = 200;
    /// When set, a drag to the right raises the horizontal axis, and one upwards the vertical axis.
    bool invertXRotation = true;
    bool invertYRotation = true;
    /// The dampings are rates of decay, per second.
    float inertiaDamping = 5;
    float momentumMultiplier = 0.1F;
    float zoomSpeed = 0.01F;
    float zoomInertiaDamping = 5;
    float zoomMomentumMultiplier = 0.1F;
    /// Kept for scenes that set them; the radial axis's range bounds the zoom, and the camera does not pan.
    float maxZoomDistance = 20;
    float minZoomDistance = 1;
    float panSpeed = 1;
    bool invertXMovement = true;
    bool invertYMovement = true;
};

/// Turns drags and pinches into velocities on the axes of the active virtual camera, and lets them run out.
class CameraController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::CameraBrain* cameraBrain MEMBER cameraBrain)
    Q_PROPERTY(Shell::CameraData* data MEMBER data)

public:
    void RotateCamera(QPointF delta);
    void ZoomCamera(float scale);

    /// The camera does not pan; this only tells the log.
    Q_INVOKABLE void PanCamera(QPointF delta);

    /// Stops the camera where it was when it became the active one.
    Q_INVOKABLE void ResetCameraPosition();

protected:
    void OnEnabled() override;
    void OnLateUpdate() override;

private:
    static constexpr float VelocityThreshold = 0.5F;
    static constexpr float ZoomVelocityThreshold = 0.1F;

    void UpdateCameraTransform();
    void OnDragStart(QPointF position) { _lastDragPosition = position; }
    void OnDrag(QPointF position, QPointF delta);
    void OnTap(QPointF position, float duration);
    void OnHold(QPointF position);
    void OnPinch(float distance, float scale, QPointF center);
    void OnPinchEnd() { _isPinching = false; }
    void StopMotion();

    Engine::CameraBrain* cameraBrain = nullptr;
    CameraData* data = nullptr;
    Engine::Ref<Engine::OrbitalFollow> _orbitalFollow;
    Engine::OrbitAxis _initialCameraHorizontalAxis;
    Engine::OrbitAxis _initialCameraVerticalAxis;
    Engine::OrbitAxis _initialCameraRadialAxis;
    QPointF _lastDragPosition;
    float _horizontalVelocity = 0;
    float _verticalVelocity = 0;
    float _zoomVelocity = 0;
    bool _isRotating = false;
    bool _isPinching = false;
};

} // namespace Shell
