/*
 * Turns the scene's hotspots into the list that the labels are laid out from. Each hotspot has to
 * be alive and running, project inside the screen and, if it asks for that, have a free line of
 * sight to the camera. While the camera blends between views the list is empty, as it is without a
 * camera or canvas.
 */
#include "ModelScene/Labels/VisibilityCalculator.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Ui/UiObject.h"
#include "Engine/World/CameraRig.h"
#include "Engine/World/WorldCamera.h"
#include "ModelScene/Hotspots/Hotspot.h"

namespace ModelScene {
namespace {

/// Every comparison fails for a coordinate that is not a number, and one does for an infinite one.
bool IsOnScreen(QVector3D projected, QSizeF screen)
{
    // The borders themselves are outside: on a screen 800 wide, x = 799.5 passes and x = 800 does
    // not. A depth of zero or less fails as well.
    return projected.z() > 0 && std::isfinite(projected.z()) && projected.x() > 0 && projected.x() < screen.width() &&
           projected.y() > 0 && projected.y() < screen.height();
}

bool IsOccluded(const Engine::WorldCamera& camera, QVector3D position)
{
    // The ray is only as long as the distance to the hotspot, so things behind it do not count as
    // hiding it.
    const QVector3D sight = position - camera.scenePosition();
    return Engine::Raycast({camera.scenePosition(), sight.normalized()}, sight.length());
}

/// Labels stay where they were placed, so they wait until the camera has arrived at a new map.
bool IsGliding(const Engine::WorldCamera& camera)
{
    const auto* brain = camera.GetComponent<Engine::CameraBrain>();
    // A camera without a brain never counts as gliding.
    return brain && brain->IsBlending();
}

} // namespace

const std::vector<VisibleHotspot>& VisibilityCalculator::GetVisibleHotspots(const QList<Hotspot*>& hotspots,
                                                                            const Engine::WorldCamera* camera,
                                                                            const QQuickItem* canvas)
{
    // Clearing comes before the early return, which would otherwise hand out the hotspots of the
    // previous call.
    cachedVisibleHotspots.clear();
    if (!camera || !canvas || IsGliding(*camera))
        return cachedVisibleHotspots;

    const QSizeF screen = Engine::Stage::Current().Size();
    for (Hotspot* hotspot : hotspots) {
        if (!hotspot || !hotspot->IsAlive() || !hotspot->IsRunning())
            continue;
        const QVector3D position = hotspot->World().scenePosition();
        const QVector3D projected = camera->WorldToScreen(position);
        // The ray is cast last, and only for hotspots that are on the screen and want to be
        // hidden, which spares the others a scene query.
        if (!IsOnScreen(projected, screen) || (hotspot->ShouldOcclude() && IsOccluded(*camera, position)))
            continue;
        // The entry holds copies of what the layout needs, with the position converted from screen
        // to canvas coordinates. The hotspot itself is kept only for binding a view later.
        cachedVisibleHotspots.push_back({.id = hotspot->Id(),
                                         .canvasPos = Engine::ScreenToLocal(*canvas, projected.toPointF()),
                                         .title = hotspot->Title(),
                                         .isLevel = hotspot->IsLevel(),
                                         .preferredLineLength = hotspot->PreferredLineLength(),
                                         .preferredDirection = hotspot->PreferredDirection(),
                                         .hotspot = hotspot});
    }
    return cachedVisibleHotspots;
}

Hotspot* HotspotOf(const VisibleHotspot& member)
{
    // Clusters are stored between layouts, so a member can outlast its hotspot; callers have to
    // expect null.
    return member.hotspot && member.hotspot->IsAlive() ? member.hotspot.data() : nullptr;
}

} // namespace ModelScene
