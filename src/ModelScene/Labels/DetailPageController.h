#pragma once

#include "ModelScene/Labels/HotspotButtonCluster.h"
#include "Shell/Buttons/ButtonUi.h"
#include "Shell/ObjectCreation/ObjectFactory.h"
#include "Shell/Pages/Page.h"

#include <QQmlComponent>

namespace Shell {
class PageHandler;
}

namespace ModelScene {

/// What the detail page is opened with.
struct ClusterPageData : Shell::PageData {
    explicit ClusterPageData(HotspotButtonCluster cluster) : cluster(std::move(cluster)) {}

    HotspotButtonCluster cluster;
};

/// Lists the hotspots behind a merged label. A tap on an entry does what a tap on that hotspot's own label would.
class DetailPageController : public Shell::PageController, public Shell::IPageDataController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::ButtonUi* backButton MEMBER backButton)
    Q_PROPERTY(QQuickItem* contentContainer MEMBER contentContainer)
    Q_PROPERTY(QQmlComponent* labelTemplate MEMBER labelTemplate)

public:
    void Open(const std::shared_ptr<Shell::PageData>& data) override;
    /// Stays closed until it has been given a cluster.
    void Open() override;

protected:
    void OnEnabled() override;

private:
    void Populate(const HotspotButtonCluster& cluster);
    void Back();

    Shell::ButtonUi* backButton = nullptr;
    QQuickItem* contentContainer = nullptr;
    QQmlComponent* labelTemplate = nullptr;

    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    Engine::Injected<Shell::ObjectFactory> _objectFactory{this};
    std::shared_ptr<ClusterPageData> _panelData;
    std::vector<Engine::Ref<Engine::SceneObject>> _buttons;
};

} // namespace ModelScene
