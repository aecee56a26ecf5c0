/*
 * Opens the configured map under the loader's own object the first time it is triggered, and on
 * later triggers switches the existing children back on. Disabling clears the loaded flag, so the
 * next trigger opens the map through the manager again.
 */
#include "ModelScene/Hotspots/HotspotRootLoader.h"

#include "Content/Model/ContentHolder.h"
#include "Engine/Assets/Assets.h"
#include "Engine/World/Materials.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"

namespace ModelScene {

void HotspotRootLoader::OnCreated()
{
    _holder = _assets->Find<Content::ContentHolderAsset>(rootContentHolder);
}

void HotspotRootLoader::OnEnabled()
{
    if (loadOnEnable)
        ShowHotspot();
}

void HotspotRootLoader::OnStarted()
{
    if (loadOnStart)
        ShowHotspot();
}

void HotspotRootLoader::ShowHotspot()
{
    if (!_isLoaded) {
        if (_holder)
            _hotspotManager->Open(_holder, Owner().Object(), {});
        // Set even when no holder was found, so a second trigger does not try again.
        _isLoaded = true;
        return;
    }
    for (Engine::SceneObject* child : Owner().Children()) {
        child->SetActive(true);
        if (auto* renderer = child->GetComponent<Engine::MeshRenderer>())
            renderer->SetEnabled(true);
    }
}

} // namespace ModelScene
