/*
 * On each late update the brain takes the pose of the active virtual camera, blends towards it
 * after a switch, and writes the result to the world camera that owns it. A virtual camera gets
 * its pose from an orbit on the same object, or else from the object's own transform. Fields of
 * view stay relative to the shorter side until that last write.
 */
#include "Engine/World/CameraRig.h"

#include "Engine/Scene/Stage.h"
#include "Engine/World/WorldCamera.h"

#include <QEasingCurve>

namespace Engine {
namespace {

VirtualCamera* LastEnabledVirtualCamera()
{
    VirtualCamera* last = nullptr;
    for (Component* component : FrameLoop::Current().Running()) {
        if (auto* camera = qobject_cast<VirtualCamera*>(component))
            last = camera;
    }
    return last;
}

CameraPose Blend(const CameraPose& from, const CameraPose& to, float share)
{
    // Blending the angles keeps the horizon level.
    const QVector3D start = from.rotation.toEulerAngles();
    QVector3D turn = to.rotation.toEulerAngles() - start;
    // Takes the short way round: from 170 to -170 degrees the difference of -340 becomes 20.
    turn.setY(std::remainder(turn.y(), 360.0F));
    return {from.position + (to.position - from.position) * share, QQuaternion::fromEulerAngles(start + turn * share),
            std::lerp(from.fieldOfView, to.fieldOfView, share)};
}

float VerticalFieldOfView(float acrossShorterSide)
{
    const QSizeF screen = Stage::Current().Size();
    // In landscape the height is the shorter side, so the stretch is 1. A portrait screen twice as
    // tall as wide turns 45 degrees into about 79.
    const auto stretch = float(std::max(1.0, screen.height() / screen.width()));
    return qRadiansToDegrees(2 * std::atan(std::tan(qDegreesToRadians(acrossShorterSide) / 2) * stretch));
}

} // namespace

CameraPose OrbitalFollow::Pose() const
{
    const auto rotation = QQuaternion::fromEulerAngles(-verticalAxis.value, -horizontalAxis.value, 0);
    // The offset is along the rotated +Z and the view along −Z, so the object stays in the centre.
    return {World().scenePosition() + rotation * QVector3D(0, 0, radius * radialAxis.value), rotation};
}

void OrbitalFollow::SetAxes(const OrbitAxes& axes)
{
    horizontalAxis = axes.horizontal;
    verticalAxis = axes.vertical;
    radialAxis = axes.radial;
}

CameraPose VirtualCamera::Pose() const
{
    const auto* orbit = GetComponent<OrbitalFollow>();
    CameraPose pose = orbit ? orbit->Pose() : CameraPose{World().scenePosition(), World().sceneRotation()};
    const QSizeF screen = Stage::Current().Size();
    pose.fieldOfView =
        landscapeFieldOfView > 0 && screen.width() > screen.height() ? landscapeFieldOfView : fieldOfView;
    return pose;
}

void CameraBrain::OnLateUpdate()
{
    VirtualCamera* active = LastEnabledVirtualCamera();
    if (!active)
        return;
    if (active != _active) {
        _active = active;
        // The last pose written is the start, so a switch during a blend continues from where the
        // camera stands. On the first update it is empty, and the camera jumps.
        _blendStart = _pose;
        _blendStartTime = Now();
        emit cameraActivated();
    }

    // Read again on each update, so the blend follows a target that moves.
    _pose = active->Pose();
    if (const double elapsed = Now() - _blendStartTime; _blendStart && elapsed < blendDuration) {
        const qreal share = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(elapsed / blendDuration);
        _pose = Blend(*_blendStart, *_pose, float(share));
    } else {
        _blendStart.reset();
    }

    // Throws std::bad_cast when the owner is not a WorldCamera.
    auto& camera = dynamic_cast<WorldCamera&>(Owner());
    camera.SetWorldPosition(_pose->position);
    camera.SetWorldRotation(_pose->rotation);
    camera.SetFieldOfView(VerticalFieldOfView(_pose->fieldOfView));
}

} // namespace Engine
