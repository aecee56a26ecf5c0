/*
 * Drives a perspective lens and converts between world points and screen pixels that count y
 * upwards. Both conversions share one focal length in pixels, which keeps them inverse to each
 * other. Living cameras are listed so that Main can find the first active one marked as main.
 */
#include "Engine/World/WorldCamera.h"

#include "Engine/Scene/Stage.h"

#include <private/qquick3dperspectivecamera_p.h>

namespace Engine {
namespace {

std::vector<WorldCamera*> cameras;

QVector2D ScreenCenter()
{
    const QSizeF size = Stage::Current().Size();
    return {float(size.width() / 2), float(size.height() / 2)};
}

} // namespace

WorldCamera::WorldCamera() : _lens(new QQuick3DPerspectiveCamera)
{
    Attach(_lens, this);
    // Scenes are in metres.
    _lens->setClipNear(0.05F);
    _lens->setClipFar(100);
    cameras.push_back(this);
}

WorldCamera::~WorldCamera()
{
    std::erase(cameras, this);
}

WorldCamera* WorldCamera::Main()
{
    const auto found = std::ranges::find_if(
        cameras, [](const WorldCamera* camera) { return camera->isMain && camera->IsActiveInHierarchy(); });
    return found == cameras.end() ? nullptr : *found;
}

float WorldCamera::FieldOfView() const
{
    return _lens->fieldOfView();
}

void WorldCamera::SetFieldOfView(float degrees)
{
    _lens->setFieldOfView(degrees);
}

QVector3D WorldCamera::WorldToScreen(QVector3D point) const
{
    const QVector3D local = sceneRotation().conjugated() * (point - scenePosition());
    // The camera looks along −Z, so depth is positive in front of it and negative behind.
    const float depth = -local.z();
    if (depth == 0)
        return {};
    // On an 800 by 600 screen with a 90 degree view the focal length is 300, so a point 1 to the
    // right at depth 2 lands at x = 400 + 150 = 550.
    return QVector3D(ScreenCenter() + local.toVector2D() * (FocalLength() / depth), depth);
}

Ray WorldCamera::ScreenPointToRay(QPointF screenPoint) const
{
    const QVector3D local(QVector2D(screenPoint) - ScreenCenter(), -FocalLength());
    return {scenePosition(), sceneRotation() * local.normalized()};
}

/// In screen pixels.
float WorldCamera::FocalLength() const
{
    // The lens angle is vertical, hence half the height.
    return ScreenCenter().y() / std::tan(qDegreesToRadians(FieldOfView()) / 2);
}

} // namespace Engine
