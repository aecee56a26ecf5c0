/*
 * Drives the label layer from the frame updates. In overview mode an update starts a layout task
 * unless one is still running: a full one waits for the canvas to settle and solves all clusters,
 * an incremental one keeps the placements, solves the new clusters and has a worker count
 * collisions. Both leave their results in `layoutState`, which the late update hands to the
 * renderer when no task is running. Too many collisions or a new screen size request a full
 * layout, which a later update picks up. Nothing is laid out before `Initialize` has succeeded,
 * because the services exist only from then on.
 */
#include "ModelScene/Labels/DynamicUIManager.h"

#include "Engine/Log.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/World/WorldCamera.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "ModelScene/Labels/CollisionDetector.h"
#include "ModelScene/Labels/DetailPageController.h"
#include "ModelScene/Labels/GridLayoutSolver.h"
#include "ModelScene/Labels/LayoutConfiguration.h"
#include "ModelScene/Labels/UIPoolManager.h"
#include "ModelScene/Labels/UIRenderer.h"
#include "ModelScene/Labels/VisibilityCalculator.h"
#include "Shell/Pages/PageHandler.h"

namespace ModelScene {
namespace {

/// A full layout gives the canvas and the camera this many frames to take their places.
constexpr int SettlingFrames = 3;

void LogInfo(const QString& message)
{
    Engine::Log::Info("<color=cyan>[DynamicUIManager]</color> " + message);
}

void LogWarning(const QString& message)
{
    Engine::Log::Info("<color=orange>[DynamicUIManager]</color> " + message);
}

void LogError(const QString& message)
{
    Engine::Log::Error("[DynamicUIManager] " + message);
}

// The parent, the size and the sibling index are set before `Awaken`, so the holder wakes in its
// final place.
Engine::UiObject* CreateHolder(const QString& name, Engine::UiObject& canvas, int siblingIndex,
                               Engine::Container& scope)
{
    auto* holder = new Engine::UiObject;
    holder->setObjectName(name);
    Engine::Attach(holder, &canvas);
    holder->Stretch();
    holder->SetSiblingIndex(siblingIndex);
    holder->Awaken(scope);
    return holder;
}

} // namespace

// The members are built in the order of their declaration. The pool takes both holders and the
// renderer takes the pool, so those four cannot be reordered freely.
struct DynamicUIManager::Services {
    // The renderer's callback holds a bare pointer to the manager, which works because the manager
    // owns these services.
    Services(DynamicUIManager& manager, const LayoutConfiguration& config, Engine::Container& scope)
        : connectorHolder(CreateHolder("ConnectorHolder", *manager.uiCanvas, 0, scope)),
          labelHolder(CreateHolder("LabelHolder", *manager.uiCanvas, std::numeric_limits<int>::max(), scope)),
          poolManager(manager._objectFactory, manager.labelTemplate, manager.connectorTemplate, labelHolder,
                      connectorHolder),
          uiRenderer(poolManager, std::bind_front(&DynamicUIManager::ShowClusterDetails, &manager),
                     config.stickyConnectorThreshold),
          collisionDetector(config.labelToLabelPadding, config.enableCollisionLogging, config.stickyConnectorThreshold),
          clusterBuilder(config.clusterRadius)
    {}

    Engine::UiObject* connectorHolder;
    Engine::UiObject* labelHolder;
    UIPoolManager poolManager;
    UIRenderer uiRenderer;
    VisibilityCalculator visibilityCalculator;
    CollisionDetector collisionDetector;
    HotspotClusterBuilder clusterBuilder;

    // Empty until the first layout update, since its grid depends on the canvas size at that
    // moment.
    std::optional<GridBasedLayoutSolver> solver;
    QSizeF lastCanvasSize;
    /// Where the clusters were when the placements were last made or checked.
    ClusterPositionMap checkedPositions;
};

DynamicUIManager::DynamicUIManager() : layoutState([this](bool isVisible) { emit hotspotVisible(isVisible); }) {}

DynamicUIManager::~DynamicUIManager()
{
    EndLife();
}

void DynamicUIManager::Initialize(LayoutConfiguration* layoutConfig)
{
    // The flag is set before validation and stays set if that fails, so a corrected configuration
    // takes effect only after `Dispose`.
    if (std::exchange(_isInitialized, true))
        return;
    config = layoutConfig;
    if (!ValidateConfiguration()) {
        SetEnabled(false);
        return;
    }

    services = std::make_unique<Services>(*this, *config, *_objectFactory->Resolve<Engine::Container>());
    if (config->enableSolverLogging || config->enableCollisionLogging)
        LogInfo("Initialized with configuration:\n" + config->GetConfigSummary());
    // `OnEnabled` may have run before the services existed, and its own `ShowOverview` then
    // returned early.
    ShowOverview();
}

bool DynamicUIManager::ValidateConfiguration() const
{
    // The checks form a chain: only the first failure is logged, and `Validate` is reached only
    // with a configuration that is not null.
    if (!config) {
        LogError("LayoutConfiguration is not assigned! Please create one via: Assets > Create > Hotspots > Layout "
                 "Configuration");
    } else if (QString message; !config->Validate(message)) {
        LogError("Configuration validation failed: " + message);
    } else if (!uiCanvas) {
        LogError("uiCanvas is not set!");
    } else if (!labelTemplate || !connectorTemplate) {
        LogError("The label or connector template is not set!");
    } else {
        return true;
    }
    return false;
}

void DynamicUIManager::Dispose()
{
    _isInitialized = false;
    // This comes before the services go, because a layout task reads `services` again after its
    // waits.
    layoutCancellation.Restart();
    layoutState.Clear();
    // `services` is null before the holders are destroyed, so a call to show or hide the overview
    // during the teardown stops at its null check. The pool and the renderer go last, when `ended`
    // leaves its scope.
    if (const auto ended = std::exchange(services, nullptr)) {
        ended->labelHolder->Destroy();
        ended->connectorHolder->Destroy();
    }
}

void DynamicUIManager::ShowOverview()
{
    if (!services)
        return;
    layoutState.SwitchToOverview();
    services->poolManager.ReturnAll();
}

void DynamicUIManager::HideOverview()
{
    if (!services)
        return;
    services->poolManager.ReturnAll();
    layoutState.SwitchToHidden();
}

void DynamicUIManager::ShowClusterDetails(const HotspotButtonCluster& cluster)
{
    if (!services)
        return;
    // Leaving overview mode makes `CanPerformLayout` false, so no new layout starts while the page
    // is open.
    layoutState.SwitchToDetailView();
    services->poolManager.ReturnAll();
    // The page data holds its own copy of the cluster, independent of later layouts.
    _pageHandler->Open(Shell::PageName::HotspotDetailPanel, std::make_shared<ClusterPageData>(cluster));
}

void DynamicUIManager::OnEnabled()
{
    _holder->instance = this;
    const LevelHotspotManager* hotspotManager = _levelHotspotManager.Find();
    WhileEnabled(hotspotManager, &LevelHotspotManager::hotspotClosed, &DynamicUIManager::HideOverview);
    WhileEnabled(hotspotManager, &LevelHotspotManager::hotspotOpened, &DynamicUIManager::ShowOverview);
    ShowOverview();
}

void DynamicUIManager::OnUpdate()
{
    if (layoutState.HasScreenSizeChanged(Engine::Stage::Current().Size()))
        layoutState.RequestFullRecalculation();
    // The task is not awaited. It may run across several frames, and updates that come meanwhile
    // return at once.
    UpdateLayoutAsync();
}

void DynamicUIManager::OnLateUpdate()
{
    // Nothing is rendered while a layout task is running, so the renderer does not see clusters
    // and placements from different stages of a layout.
    if (CanPerformLayout() && !layoutState.IsOutdated())
        services->uiRenderer.RenderUI(layoutState.CurrentClusters(), layoutState.Placements());
}

bool DynamicUIManager::CanPerformLayout() const
{
    return services && layoutState.IsInOverviewMode() && !layoutState.IsUpdating() && Engine::WorldCamera::Main();
}

Engine::Task<> DynamicUIManager::UpdateLayoutAsync()
{
    if (!CanPerformLayout() || !layoutState.TryBeginUpdate())
        co_return;
    // Runs on every way out, cancellation and errors included. Without it the state would stay
    // marked as updating and no further layout could begin.
    const Engine::Finally endUpdate([this] { layoutState.EndUpdate(); });
    try {
        InitializeSolverIfNeeded();
        if (layoutState.NeedsFullRecalculation()) {
            // Cleared before the wait, since clearing it afterwards would drop a request made in
            // the meantime.
            layoutState.ClearRecalculationRequest();
            co_await PerformFullRecalculationAsync(layoutCancellation.Token());
        } else {
            co_await PerformIncrementalUpdateAsync(layoutCancellation.Token());
        }
    } catch (const Engine::Cancelled&) {
    } catch (const std::exception& error) {
        LogError("Layout update failed: " + Engine::MessageOf(error));
    }
}

Engine::Task<> DynamicUIManager::PerformFullRecalculationAsync(std::stop_token stop)
{
    // A request that comes meanwhile, such as the map of a page that has just opened arriving, makes the next update
    // a full layout too.
    for (int frame = 0; frame < SettlingFrames; ++frame)
        co_await Engine::NextFrame(stop);
    // The canvas may have changed while the layout settled, and the grid has to be the one of the canvas it fills.
    InitializeSolverIfNeeded();
    FindClusters();
    if (layoutState.CurrentClusters().empty()) {
        layoutState.ClearPlacements();
        co_return;
    }

    // The solve runs a frame after the clusters were found and uses their positions from that
    // earlier frame.
    co_await Engine::NextFrame(stop);
    if (auto solved = TrySolve(layoutState.CurrentClusters(), {}, "Solve failed: ")) {
        // The old placements go only once new ones exist, so a failed solve leaves the previous
        // layout in place.
        layoutState.ClearPlacements();
        layoutState.AddPlacements(std::move(*solved));
        services->checkedPositions = layoutState.BuildClusterPositionMap();
    }
}

Engine::Task<> DynamicUIManager::PerformIncrementalUpdateAsync(std::stop_token stop)
{
    FindClusters();
    Engine::ThrowIfCancelled(stop);
    const ClusterPositionMap positions = layoutState.BuildClusterPositionMap();
    layoutState.RemoveStalePlacements(positions);

    // The same positions would give the same layout. Without this, a collision that the solver cannot avoid would have
    // a still view laid out for ever.
    if (std::exchange(services->checkedPositions, positions) == positions)
        co_return;

    // The positions already count as checked here. A cluster that finds no place is therefore not
    // tried again until the positions change or a full layout runs.
    SolveNewClusters();
    // The detector, the placements and the positions are captured as copies, so the worker shares
    // no state with the manager, which may change or lose its services meanwhile.
    const auto count = [detector = services->collisionDetector, placements = layoutState.Placements(), positions] {
        return detector.DetectCollisions(placements, positions);
    };
    const int collisions = co_await Engine::RunOnWorker(count, stop);
    // The threshold itself is still accepted: with a threshold of 2, two collisions keep the
    // layout and three request a full one.
    if (collisions <= config->collisionThreshold)
        co_return;
    if (config->enableCollisionLogging) {
        LogWarning(QString("%1 collisions detected (threshold: %2). Scheduling full recalculation.")
                       .arg(collisions)
                       .arg(config->collisionThreshold));
    }
    // Only a request, because this task still holds the update; a full layout can start once
    // `EndUpdate` has run.
    layoutState.RequestFullRecalculation();
}

void DynamicUIManager::FindClusters()
{
    const LevelHotspotManager* hotspotManager = _levelHotspotManager.Find();
    // Without a hotspot manager the list is empty, so the visibility calculator is still asked and
    // the cluster state is still updated.
    const auto& visible = services->visibilityCalculator.GetVisibleHotspots(
        hotspotManager ? hotspotManager->CurrentHotspots() : QList<Hotspot*>(), Engine::WorldCamera::Main(), uiCanvas);
    layoutState.UpdateCurrentCluster(services->clusterBuilder.BuildClusters(visible));
}

void DynamicUIManager::SolveNewClusters()
{
    std::vector<HotspotButtonCluster> newClusters;
    for (const HotspotButtonCluster& cluster : layoutState.CurrentClusters()) {
        if (!layoutState.Placements().contains(cluster.GetStableKey()))
            newClusters.push_back(cluster);
    }
    if (newClusters.empty())
        return;

    // Existing placements go in as obstacles, so new labels have to fit around them and the old
    // ones do not move.
    std::vector<LabelPlacement> obstacles;
    for (const auto& [key, placement] : layoutState.Placements())
        obstacles.push_back(placement);
    if (auto solved = TrySolve(newClusters, obstacles, "Solving new clusters failed: "))
        layoutState.AddPlacements(std::move(*solved));
}

std::optional<std::vector<LabelPlacement>> DynamicUIManager::TrySolve(std::span<const HotspotButtonCluster> clusters,
                                                                      std::span<const LabelPlacement> obstacles,
                                                                      const char* failure)
{
    // Needs a solver, so `InitializeSolverIfNeeded` has to run first. An empty optional means that
    // the solve threw; an empty vector means that it ran and placed nothing, which in a full
    // layout still clears the old placements.
    try {
        return services->solver->Solve(clusters, obstacles);
    } catch (const std::exception& error) {
        LogError(failure + Engine::MessageOf(error));
        return {};
    }
}

void DynamicUIManager::InitializeSolverIfNeeded()
{
    // The solver's grid is made for one canvas size, so a new size needs a new solver, not just a
    // cleared grid.
    if (services->solver && services->lastCanvasSize == uiCanvas->size())
        return;
    services->lastCanvasSize = uiCanvas->size();
    services->solver.emplace(config->SolverSettings(uiCanvas->size()));
}

} // namespace ModelScene
