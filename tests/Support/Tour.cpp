/*
 * Leads the app from page to page by taps on names, titles and map labels, and waits until the
 * wanted page is open. The ways build on each other: a deeper page first goes to the page above
 * it. Map labels can move or merge, so a tap on one is tried again and again inside `WaitFor`
 * until the page changes. `ReturnToMenu` brings the app back to where `GoTo` starts.
 */
#include "Support/Tour.h"

#include "ModelScene/Labels/DynamicUIManager.h"

namespace Testing {
namespace {

using ModelScene::HotspotButtonCluster;
using Shell::PageName;

/// Far more than any history that a user builds up between two visits to the menu.
constexpr int MostBackSteps = 200;

} // namespace

// `Content` is not in the list, and `GoTo` takes no step towards it.
QList<PageName> Tour::Pages()
{
    using enum PageName;
    return {MainMenu,
            Search,
            Bookmark,
            ManualBookMain,
            ManualBookContent,
            SimulationMain,
            SimulationContent,
            SimulationSearch,
            HotspotDetailPanel,
            DashboardDisplay,
            ArMain,
            ArContent};
}

void Tour::GoTo(PageName page)
{
    switch (page) {
    case PageName::MainMenu:
    case PageName::Content:
        break;
    case PageName::Search:
        _app.Tap("menuSearch");
        break;
    case PageName::Bookmark:
        _app.Tap("menuBookmarks");
        break;
    case PageName::ManualBookMain:
        _app.Tap("manualTab");
        _app.Tap("صندلی و کمربند");
        break;
    case PageName::ManualBookContent:
        // The inner call returns once its own page is open, so the next tap does not come too
        // early.
        GoTo(PageName::ManualBookMain);
        _app.Tap("کمربند ایمنی");
        break;
    case PageName::SimulationMain:
        _app.Tap("simulationTab");
        break;
    case PageName::SimulationContent:
        GoTo(PageName::SimulationMain);
        OpenHotspot("چراغ\u200cهای جلو");
        break;
    case PageName::SimulationSearch:
        GoTo(PageName::SimulationMain);
        _app.Tap("search");
        break;
    case PageName::HotspotDetailPanel:
        GoTo(PageName::SimulationMain);
        OpenMergedLabel();
        break;
    case PageName::DashboardDisplay:
        GoTo(PageName::SimulationMain);
        _app.Tap("map-inside");
        OpenHotspot("صفحه\u200cی کیلومتر");
        break;
    case PageName::ArMain:
        EnterAr();
        break;
    case PageName::ArContent:
        GoTo(PageName::ArMain);
        OpenHotspot("باتری");
        break;
    }
    _app.WaitForPage(page);
}

void Tour::ReturnToMenu()
{
    for (int steps = 0; steps < MostBackSteps; ++steps) {
        // A request that was made just now takes a few frames to show.
        _app.WaitFrames(4);
        _app.WaitFor("a page", [this] { return _app.OpenPage().has_value(); });
        // The menu can be the open page while a dialog still lies on top of it; then one more step
        // back is due.
        if (_app.OpenPage() == PageName::MainMenu && !IsCovered())
            return;
        _app.Back();
    }
    _app.Screenshot("trapped");
    throw Engine::Error("Back does not lead to the menu.");
}

void Tour::OpenHotspot(const QString& title)
{
    // A changed page is the sign that a tap worked. While the page is still this one, each pass
    // looks for the label again, since it may have moved or merged.
    const auto start = _app.OpenPage();
    _app.WaitFor("the hotspot '" + title + "' to open", [&] {
        if (_app.OpenPage() == start) {
            TryTapLabel([&](const HotspotButtonCluster& cluster) {
                return std::ranges::count(cluster.members, title, &ModelScene::VisibleHotspot::title) > 0;
            });
        }
        // An empty page also differs from `start`, so the first test keeps a moment without any
        // page from counting as success.
        return _app.OpenPage() && _app.OpenPage() != start;
    });
    // A merged label opens a list of its members instead of the hotspot, and the title is then
    // chosen there.
    if (_app.OpenPage() == PageName::HotspotDetailPanel)
        _app.Tap(title);
}

void Tour::EnterAr()
{
    _app.Tap("arTab");
    _app.WaitFor("the camera", [this] {
        // Which of these appear depends on the consent given so far, so each pass answers what is
        // shown now, and the passes go on until the AR page is open.
        for (const char* consent : {"cameraAccept", "permissionAllow", "cameraSettings"}) {
            if (_app.IsShown(consent))
                _app.Tap(consent);
        }
        if (_app.IsShown("permissionSettings")) {
            _app.Tap("cameraSwitch");
            _app.Tap("settingsBack");
        }
        return _app.OpenPage() == PageName::ArMain;
    });
}

void Tour::OpenMergedLabel()
{
    _app.Tap("map-engine");
    // `TryTapLabel` also gives false for a merged label that still moves, so the wheel may turn
    // once more than needed. Asking for the page first keeps the wheel still once the panel has
    // opened.
    _app.WaitFor("a merged label", [this] {
        // The further away the car, the closer its hotspots.
        if (_app.OpenPage() == PageName::SimulationMain && !TryTapLabel(&HotspotButtonCluster::IsMerged))
            _app.Wheel({1, 1}, -1);
        return _app.OpenPage() == PageName::HotspotDetailPanel;
    });
}

template <class Wanted>
bool Tour::TryTapLabel(const Wanted& wanted)
{
    constexpr int RestingPixels = 3;
    const auto place = [&]() -> std::optional<QPoint> {
        const auto& clusters = _app.Resolve<ModelScene::DynamicUiHolder>()->instance->State().CurrentClusters();
        // `find_if` calls `wanted` through `std::invoke`, so a member function such as `IsMerged`
        // serves as well as a lambda.
        const auto cluster = std::ranges::find_if(clusters, wanted);
        if (cluster == clusters.end())
            return {};
        const auto labels = _app.FindAll("Label - " + cluster->GetStableKey());
        return labels.isEmpty() ? std::nullopt : std::optional(Driver::CenterOf(*labels.last()));
    };
    // Two looks, two frames apart, tell whether the label rests. From (100, 200) to (102, 201) is
    // 2 + 1 = 3 pixels, which is still at rest; to (102, 202) is 4, and the caller has to try
    // again.
    const auto before = place();
    _app.WaitFrames(2);
    const auto after = place();
    if (!before || !after || (*after - *before).manhattanLength() > RestingPixels)
        return false;
    _app.Tap(*after);
    return true;
}

bool Tour::IsCovered() const
{
    const char* overlays[] = {"cameraExplanation", "cameraGuide", "cameraCancelled", "permissionDialog",
                              "permissionSettings"};
    return std::ranges::any_of(overlays, [this](const char* name) { return _app.IsShown(name); });
}

} // namespace Testing
