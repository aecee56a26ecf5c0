/*
 * Opens the page only once it has cluster data, then fills the container with a label view for
 * each member that still resolves to a hotspot, replacing the entries of the previous opening.
 */
#include "ModelScene/Labels/DetailPageController.h"

#include "ModelScene/Hotspots/Hotspot.h"
#include "ModelScene/Labels/HotspotLabelButtonView.h"
#include "ModelScene/Labels/VisibilityCalculator.h"
#include "Shell/Pages/PageHandler.h"

namespace ModelScene {

void DetailPageController::Open(const std::shared_ptr<Shell::PageData>& data)
{
    // Null or data of another type gives a null cast, and the page stays as it was.
    if (auto clusterData = std::dynamic_pointer_cast<ClusterPageData>(data)) {
        _panelData = std::move(clusterData);
        Open();
    }
}

// `_panelData` is kept, so opening without data shows the last cluster again.
void DetailPageController::Open()
{
    if (!_panelData)
        return;
    PageController::Open();
    Populate(_panelData->cluster);
}

void DetailPageController::OnEnabled()
{
    WhileEnabled(backButton, &Shell::BaseButtonUi::clickEvent, &DetailPageController::Back);
}

void DetailPageController::Populate(const HotspotButtonCluster& cluster)
{
    // `_buttons` is already empty when the first entry is destroyed; the loop runs over the list
    // taken out of it.
    for (const Engine::Ref<Engine::SceneObject>& entry : std::exchange(_buttons, {}))
        entry->Destroy();

    for (const VisibleHotspot& member : cluster.members) {
        Hotspot* hotspot = HotspotOf(member);
        if (!hotspot)
            continue;
        Engine::SceneObject& entry =
            _objectFactory->Create(&Engine::Required(*this, labelTemplate, "labelTemplate"),
                                   &Engine::Required(*this, contentContainer, "contentContainer"));
        _buttons.emplace_back(&entry);
        // The container places the entries.
        if (auto* easing = entry.GetComponent<HotspotUIButtonController>())
            easing->SetEnabled(false);

        const Engine::Ref<HotspotLabelButtonView> view = entry.GetComponent<HotspotLabelButtonView>();
        // The view binds to clusters, so a single member is wrapped as a cluster of one.
        view->Bind(HotspotButtonCluster::Of(member));
        hotspot->SetView(view.get());
    }
}

void DetailPageController::Back()
{
    _pageHandler->Back();
}

} // namespace ModelScene
