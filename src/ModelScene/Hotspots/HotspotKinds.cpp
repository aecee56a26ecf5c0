/*
 * Gives the hotspot kinds their effect on selection: two hand their holder to a manager that opens
 * it, and the third switches its view's text.
 */
#include "ModelScene/Hotspots/HotspotKinds.h"

#include "Content/Model/ContentHolder.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "ModelScene/Hotspots/UiHotspotManager.h"

namespace ModelScene {

void NormalHotspot::SelectHotspot()
{
    // The page may close after the view has gone, so the callback holds a reference that it checks
    // first.
    _hotspotManager->Open(Holder(), [view = Engine::Ref<HotspotView>(View())] {
        if (view)
            view->Deselect();
    });
}

void PageHotspot::SelectHotspot()
{
    _hotspotManager->Open(Holder());
}

void ToggleHotspot::SelectHotspot()
{
    if (View())
        View()->SetTextVisibility(true);
}

void ToggleHotspot::DeselectHotspot()
{
    if (View())
        View()->SetTextVisibility(false);
}

} // namespace ModelScene
