/*
 * Connects UI controls to the selection of hotspot views. A button click flips the selection,
 * while a toggle sets it to match its own state and fills the description on the way.
 */
#include "ModelScene/Hotspots/HotspotUiViews.h"

#include "Content/Model/ContentHolder.h"

namespace ModelScene {

void HotspotButtonView::OnEnabled()
{
    WhileEnabled(button, &Shell::BaseButtonUi::clickEvent, &HotspotView::Click);
}

void HotspotToggleView::SetData(const std::shared_ptr<Content::ContentHolderAsset>& content,
                                Shell::ICameraHub* cameraHub)
{
    // The base class does not keep the content, and Toggled needs it later for the description.
    _contentHolder = content;
    HotspotView::SetData(content, cameraHub);
}

void HotspotToggleView::Toggled(bool selected)
{
    // The selection follows the toggle's state instead of flipping, so repeated reports of one
    // state cannot put the two out of step.
    if (!selected) {
        Deselect();
        return;
    }
    Select();
    if (hasDescriptionUi && descriptionUi && _contentHolder)
        descriptionUi->SetData(_contentHolder->GetFirstContent());
}

void HotspotToggleView::SetExternalPanelActive(bool isActive, bool force)
{
    if (!hasExternalPanel || !externalPanel)
        return;
    // `force` matters only for closing; opening ignores it.
    if (isActive)
        externalPanel->Open();
    else if (force)
        externalPanel->ForceClose();
    else
        externalPanel->Close();
}

void HotspotToggleView::SetDescriptionActive(bool isActive)
{
    if (hasDescriptionUi && descriptionUi)
        descriptionUi->Owner().SetActive(isActive);
}

void HotspotToggleView::SetVisualActive(bool isActive, bool force)
{
    SetExternalPanelActive(isActive, force);
    SetDescriptionActive(isActive);
}

void HotspotToggleView::SetGraphicVisibility(bool isVisible)
{
    for (Engine::Graphic* graphic : std::as_const(graphics)) {
        // Entries of the list may be null and are passed over.
        if (graphic)
            graphic->SetDrawn(isVisible);
    }
}

void HotspotToggleView::OnEnabled()
{
    WhileEnabled(button, &Shell::ToggleButtonUi::toggleEvent, &HotspotToggleView::Toggled);
}

} // namespace ModelScene
