/*
 * Holds the selection flag of a hotspot view and announces changes through signals, leaving the
 * reaction to whoever listens. Entering or leaving range switches the text first and then emits.
 */
#include "ModelScene/Hotspots/HotspotView.h"

#include "Shell/Camera/CameraHub.h"

namespace ModelScene {

void HotspotView::SetData(const std::shared_ptr<Content::ContentHolderAsset>&, Shell::ICameraHub* cameraHub)
{
    _cameraHub = cameraHub;
}

void HotspotView::Click()
{
    if (_isSelected)
        Deselect();
    else
        Select();
}

void HotspotView::Select()
{
    // Set before the signal, so that a listener asking IsSelected sees the new state. The signal
    // goes out even if the view was already selected.
    _isSelected = true;
    emit select();
}

void HotspotView::Deselect()
{
    _isSelected = false;
    emit deselect();
}

void HotspotView::Show()
{
    _isSelected = false;
    emit becameVisible();
}

void HotspotView::Hide()
{
    emit becameInvisible();
}

void HotspotView::EnterRange()
{
    Engine::Guarded([this] { SetTextVisibility(true); });
    emit rangeEnter();
}

void HotspotView::ExitRange()
{
    Engine::Guarded([this] { SetTextVisibility(false); });
    emit rangeExit();
}

void HotspotView::RemoveSelectionListeners()
{
    disconnect(this, &HotspotView::select, nullptr, nullptr);
    disconnect(this, &HotspotView::deselect, nullptr, nullptr);
}

} // namespace ModelScene
