#include "ModelScene/Hotspots/HotspotRootLoader.h"

#include "Content/Model/ContentHolder.h"
#include "Engine/World/Materials.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"

namespace ModelScene {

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
        _hotspotManager->Open(_assets->Get<Content::ContentHolderAsset>(rootContentHolder), Owner().Object(), {});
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
