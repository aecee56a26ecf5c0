#pragma once

#include "Shell/ObjectCreation/ObjectFactory.h"
#include "Shell/Pages/Page.h"

Q_MOC_INCLUDE("ModelScene/Labels/DynamicUIManager.h")
Q_MOC_INCLUDE("ModelScene/Labels/LayoutConfiguration.h")

namespace Shell {
class PageHandler;
}

namespace ModelScene {

class DynamicUIManager;
class LayoutConfiguration;
class ModelTargetDetector;

/// The AR page's back control and its warning that no part of the car is recognised.
class ArPageUi : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::UiObject* detectionWarningPanel MEMBER detectionWarningPanel)

public:
    Q_INVOKABLE void Back() { emit backEvent(); }
    void SetDetectionWarningPanel(bool isVisible)
    {
        Engine::Required(*this, detectionWarningPanel, "detectionWarningPanel").SetActive(isVisible);
    }

signals:
    void backEvent();

private:
    Engine::UiObject* detectionWarningPanel = nullptr;
};

/// The page over the camera's picture. It shows the warning from when no target is tracked until labels appear.
class ArPageController : public Shell::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModelScene::ArPageUi* view MEMBER view)
    Q_PROPERTY(ModelScene::DynamicUIManager* dynamicUIManager MEMBER dynamicUIManager)
    Q_PROPERTY(ModelScene::LayoutConfiguration* layoutConfig MEMBER layoutConfig)

public:
    void Open() override;
    void Close() override;
    void Back();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnTargetStateChanged(bool isTracked);
    void OnHotspotVisible(bool isVisible);

    ArPageUi* view = nullptr;
    DynamicUIManager* dynamicUIManager = nullptr;
    LayoutConfiguration* layoutConfig = nullptr;
    Shell::SceneService<ModelTargetDetector> _modelTargetDetector{this};
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    bool _shouldInitialize = true;
};

} // namespace ModelScene
