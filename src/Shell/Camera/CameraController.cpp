/*
 * Gestures only add to velocities; the late update moves the orbit axes by them, damps them and
 * ends the motion once all are small. When a virtual camera becomes active, its orbit component
 * and starting axes are stored, and a reset returns to these. Without such a component, rotation,
 * zoom and reset do nothing.
 */
#include "Shell/Camera/CameraController.h"

#include "Engine/Log.h"

#include <cmath>

namespace Shell {
namespace {

QString Text(QPointF point)
{
    return QString("(%1, %2)").arg(point.x(), 0, 'f', 2).arg(point.y(), 0, 'f', 2);
}

float Damped(float velocity, float damping)
{
    return velocity * (1 - std::clamp(Engine::FrameTime() * damping, 0.0F, 1.0F));
}

// The tolerance grows with the values, about 0.0001 at a bound of 100. The tiny floor lets 0 match
// 0, which the strict comparison would otherwise reject.
bool IsAt(float value, float bound)
{
    return std::abs(value - bound) <
           std::max(1e-6F * std::max(std::abs(value), std::abs(bound)), 8 * std::numeric_limits<float>::denorm_min());
}

void StepAxis(Engine::OrbitAxis& axis, float& velocity, float damping)
{
    velocity = Damped(velocity, damping);
    const float moved = axis.value + Engine::FrameTime() * velocity;
    if (const float span = axis.max - axis.min; axis.wrap && span > 0) {
        // The inner remainder is negative below the minimum, so the span is added before the
        // second one. In a range of -180 to 180, 190 becomes -170 and -190 becomes 170.
        axis.value = axis.min + std::fmod(std::fmod(moved - axis.min, span) + span, span);
        return;
    }
    axis.value = std::clamp(moved, axis.min, axis.max);
    // Drops the push against a bound, so a drag back does not first have to use it up.
    if (IsAt(axis.value, axis.min) || IsAt(axis.value, axis.max))
        velocity = 0;
}

} // namespace

void CameraController::RotateCamera(QPointF delta)
{
    if (!_orbitalFollow)
        return;
    _isRotating = true;
    const float gain = Engine::FrameTime() * data->rotationSpeed * data->momentumMultiplier;
    _horizontalVelocity += float(data->invertXRotation ? delta.x() : -delta.x()) * gain;
    _verticalVelocity += float(data->invertYRotation ? delta.y() : -delta.y()) * gain;
}

// The first call of a pinch only marks it as begun and adds no velocity. The mark is set before
// the scale is tested, so a scale of 0 sets it too.
void CameraController::ZoomCamera(float scale)
{
    // Fingers that meet in one point give the scale 0, which says nothing about how far to go.
    if (!_orbitalFollow || !std::exchange(_isPinching, true) || scale <= 0)
        return;
    // Makes both directions equally strong: a scale of 2 gives -1 and a scale of 0.5 gives 1.
    // Spreading the fingers thus lowers the radial axis.
    const float outwards = scale > 1 ? 1 - scale : 1 / scale - 1;
    _zoomVelocity += outwards * data->zoomSpeed * data->zoomMomentumMultiplier;
}

void CameraController::PanCamera(QPointF delta)
{
    Engine::Log::Info("Panning with delta: " + Text(delta));
}

void CameraController::ResetCameraPosition()
{
    if (!_orbitalFollow)
        return;
    _orbitalFollow->SetAxes({_initialCameraHorizontalAxis, _initialCameraVerticalAxis, _initialCameraRadialAxis});
    // Leftover velocity would otherwise carry the camera away again on the next update.
    StopMotion();
}

void CameraController::OnEnabled()
{
    // Has to come first, as the subscriptions below read `data`.
    Engine::Required(*this, data, "data");
    WhileEnabled(cameraBrain, &Engine::CameraBrain::cameraActivated, &CameraController::UpdateCameraTransform);
    WhileEnabled(data->inputEvent, &InputEvent::dragStart, &CameraController::OnDragStart);
    WhileEnabled(data->inputEvent, &InputEvent::drag, &CameraController::OnDrag);
    WhileEnabled(data->inputEvent, &InputEvent::tap, &CameraController::OnTap);
    WhileEnabled(data->inputEvent, &InputEvent::hold, &CameraController::OnHold);
    WhileEnabled(data->inputEvent, &InputEvent::zoom, &CameraController::OnPinch);
    WhileEnabled(data->inputEvent, &InputEvent::zoomEnd, &CameraController::OnPinchEnd);
}

void CameraController::OnLateUpdate()
{
    // A zoom runs out after its pinch too; otherwise what is left of it would go off with the next drag.
    if (!_isRotating && !_isPinching && _zoomVelocity == 0)
        return;

    if (_orbitalFollow) {
        StepAxis(_orbitalFollow->horizontalAxis, _horizontalVelocity, data->inertiaDamping);
        StepAxis(_orbitalFollow->verticalAxis, _verticalVelocity, data->inertiaDamping);

        Engine::OrbitAxis& radial = _orbitalFollow->radialAxis;
        _zoomVelocity = Damped(_zoomVelocity, data->zoomInertiaDamping);
        radial.value = std::clamp(radial.value + Engine::FrameTime() * _zoomVelocity, radial.min, radial.max);
    }

    // Damping removes a share per frame and may never reach exactly 0, so small velocities are cut
    // off. All three must be small, or a running zoom would be stopped along with a finished
    // rotation.
    if (std::abs(_horizontalVelocity) < VelocityThreshold && std::abs(_verticalVelocity) < VelocityThreshold &&
        std::abs(_zoomVelocity) < ZoomVelocityThreshold)
        StopMotion();
}

void CameraController::UpdateCameraTransform()
{
    const Engine::VirtualCamera* active = cameraBrain->ActiveVirtualCamera();
    if (!active)
        return;
    // Replaces the former component even when the new camera has none, so gestures do not go on
    // moving a camera that is no longer active.
    _orbitalFollow = active->GetComponent<Engine::OrbitalFollow>();
    if (!_orbitalFollow)
        return;
    _initialCameraHorizontalAxis = _orbitalFollow->horizontalAxis;
    _initialCameraVerticalAxis = _orbitalFollow->verticalAxis;
    _initialCameraRadialAxis = _orbitalFollow->radialAxis;
}

void CameraController::OnDrag(QPointF position, QPointF)
{
    // Measures from the last stored position and ignores the signal's own delta. After a start at
    // (10, 10), a drag to (14, 9) gives (4, -1).
    RotateCamera(position - std::exchange(_lastDragPosition, position));
}

void CameraController::OnTap(QPointF position, float duration)
{
    Engine::Log::Info(
        QString("Camera: Tap detected at %1 (Duration: %2s)").arg(Text(position)).arg(duration, 0, 'f', 2));
}

void CameraController::OnHold(QPointF position)
{
    Engine::Log::Info("Camera: Hold detected at " + Text(position));
}

void CameraController::OnPinch(float, float scale, QPointF)
{
    ZoomCamera(scale);
}

void CameraController::StopMotion()
{
    _horizontalVelocity = _verticalVelocity = _zoomVelocity = 0;
    // The pinch mark stays, since the fingers may still be down; `OnPinchEnd` clears it.
    _isRotating = false;
}

} // namespace Shell
