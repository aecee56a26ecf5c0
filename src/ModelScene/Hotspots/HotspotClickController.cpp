/*
 * Turns taps on the screen into clicks on 3D hotspot views. Between Activate and Deactivate, a tap
 * that no pointer area takes becomes a ray from the click camera, tested against colliders on one
 * layer, and the view belonging to the hit collider receives the click.
 */
#include "ModelScene/Hotspots/HotspotClickController.h"

#include "Engine/Ui/Controls.h"
#include "Engine/World/WorldCamera.h"
#include "ModelScene/Hotspots/HotspotView.h"
#include "Shell/Camera/CameraHub.h"
#include "Shell/Input/InputEvent.h"

namespace ModelScene {
namespace {

constexpr QStringView HotspotLayer = u"Hotspot";

} // namespace

HotspotClickController::HotspotClickController(Engine::Ref<Shell::ICameraHub> cameraHub, Shell::InputEvent* inputEvent)
    : _cameraHub(std::move(cameraHub)), _inputEvent(inputEvent)
{}

void HotspotClickController::Activate()
{
    _taps.Add(_inputEvent, &Shell::InputEvent::tap, this, &HotspotClickController::OnTap);
}

void HotspotClickController::OnTap(QPointF position, float)
{
    // The channel also reports the taps that a label or a button takes.
    if (!_cameraHub || Engine::PointerArea::AnyAt(position))
        return;

    const Engine::Ray ray = _cameraHub->ClickCamera()->ScreenPointToRay(position);
    const Engine::Collider* hit = Engine::Raycast(ray, std::numeric_limits<float>::infinity(), HotspotLayer);
    // The collider may sit on a child of the view, so the search goes up through the parents. A
    // hit without a view is ignored.
    if (auto* view = hit ? hit->Owner().GetComponentInParents<HotspotView>() : nullptr)
        view->Click();
}

} // namespace ModelScene
