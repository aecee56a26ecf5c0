/*
 * Keeps the graphics of a group of toggle views in step with the button that is on. While enabled
 * it listens to the default button and to the views' buttons; a button that goes on schedules an
 * update for the next frame, which compares the group's state with what was drawn last. Disabling
 * a group that has a default button returns it to that button.
 */
#include "ModelScene/Hotspots/HotspotToggleHandler.h"

#include "Engine/Tasks/Waits.h"

namespace ModelScene {

void HotspotToggleHandler::OnEnabled()
{
    for (const HotspotToggleView* view : std::as_const(buttons))
        WhileEnabled(view->Button(), &Shell::ToggleButtonUi::toggleEvent, &HotspotToggleHandler::OnToggleChanged);
    if (defaultButton) {
        WhileEnabled(defaultButton, &Shell::ToggleButtonUi::toggleEvent, &HotspotToggleHandler::OnToggleChanged);
        defaultButton->SetState(true, true);
    }
    UpdateGraphics();
}

void HotspotToggleHandler::OnDisabled()
{
    if (defaultButton)
        ResetButtons();
}

// Needs `defaultButton`, which OnDisabled checks before calling.
void HotspotToggleHandler::ResetButtons()
{
    defaultButton->SetState(true, true);
    for (HotspotToggleView* view : std::as_const(buttons)) {
        view->SetVisualActive(false, true);
        if (view->Button())
            view->Button()->SetState(false, true);
        view->Deselect();
    }
}

void HotspotToggleHandler::OnToggleChanged(bool isOn)
{
    // Only the button that goes on matters, so a switch from one view to another schedules one
    // update, not two.
    if (isOn)
        UpdateGraphicsNextFrame();
}

Engine::Task<> HotspotToggleHandler::UpdateGraphicsNextFrame()
{
    // By then the rest of the group has switched off.
    co_await Engine::NextFrame();
    UpdateGraphics();
}

void HotspotToggleHandler::UpdateGraphics()
{
    const bool isDefaultActive = defaultButton && defaultButton->IsActive();
    const auto found = std::ranges::find_if(std::as_const(buttons), [](const HotspotToggleView* view) {
        return view->Button() && view->Button()->IsActive();
    });
    HotspotToggleView* active = found == buttons.cend() ? nullptr : *found;
    // Nothing is skipped while no view is active, so in that state the graphics are applied on
    // every call.
    if (isDefaultActive == _wasDefaultActive && active && active == _lastActiveToggle)
        return;

    // The active view comes last, since views may share a graphic.
    for (HotspotToggleView* view : std::as_const(buttons)) {
        // With the default button on, or no view on, everything is drawn. Otherwise all are hidden
        // here and the active view's are drawn again below.
        if (!view->Graphics().isEmpty())
            view->SetGraphicVisibility(isDefaultActive || !active);
    }
    if (active)
        active->SetGraphicVisibility(true);
    _lastActiveToggle = active;
    _wasDefaultActive = isDefaultActive;
}

} // namespace ModelScene
