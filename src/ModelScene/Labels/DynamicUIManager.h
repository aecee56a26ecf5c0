#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiObject.h"
#include "ModelScene/Labels/LayoutState.h"
#include "Shell/ObjectCreation/ObjectFactory.h"

#include <QQmlComponent>

namespace Shell {
class PageHandler;
}

namespace ModelScene {

class DynamicUiHolder;
class LayoutConfiguration;
class LevelHotspotManager;

/// Runs a label layer. Labels keep their places while the hotspots move and only new ones are placed, until too many
/// collide or the screen or the map changes; then all are placed anew.
class DynamicUIManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::UiObject* uiCanvas MEMBER uiCanvas)
    Q_PROPERTY(QQmlComponent* labelTemplate MEMBER labelTemplate)
    Q_PROPERTY(QQmlComponent* connectorTemplate MEMBER connectorTemplate)

public:
    DynamicUIManager();
    ~DynamicUIManager() override;

    /// Does nothing a second time until `Dispose`. Settings or a scene that cannot work disable the component.
    void Initialize(LayoutConfiguration* layoutConfig);
    void Dispose();

    void ShowOverview();
    void HideOverview();
    void ShowClusterDetails(const HotspotButtonCluster& cluster);

    const LayoutState& State() const { return layoutState; }

signals:
    /// The first hotspot has come into view, or the last one has left it.
    void hotspotVisible(bool isVisible);

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    struct Services;

    bool ValidateConfiguration() const;
    bool CanPerformLayout() const;
    void InitializeSolverIfNeeded();
    void FindClusters();
    std::optional<std::vector<LabelPlacement>> TrySolve(std::span<const HotspotButtonCluster> clusters,
                                                        std::span<const LabelPlacement> obstacles, const char* failure);
    void SolveNewClusters();

    Engine::Task<> UpdateLayoutAsync();
    Engine::Task<> PerformFullRecalculationAsync(std::stop_token stop);
    Engine::Task<> PerformIncrementalUpdateAsync(std::stop_token stop);

    Engine::UiObject* uiCanvas = nullptr;
    QQmlComponent* labelTemplate = nullptr;
    QQmlComponent* connectorTemplate = nullptr;

    Engine::Injected<Shell::ObjectFactory> _objectFactory{this};
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    Engine::Injected<DynamicUiHolder> _holder{this};
    Shell::SceneService<LevelHotspotManager> _levelHotspotManager{this};

    bool _isInitialized = false;
    LayoutConfiguration* config = nullptr;
    /// Exists from a successful `Initialize` until `Dispose`.
    std::unique_ptr<Services> services;
    LayoutState layoutState;
    Engine::Cancellation layoutCancellation;
};

/// Knows the label layer that was enabled last.
class DynamicUiHolder {
public:
    Engine::Ref<DynamicUIManager> instance;
};

} // namespace ModelScene
