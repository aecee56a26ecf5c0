#pragma once

#include "ModelScene/Hotspots/HotspotUiViews.h"

namespace ModelScene {

/// Runs a group of toggle views: while one of them is on, only its graphics are drawn.
class HotspotToggleHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::ToggleButtonUi* defaultButton MEMBER defaultButton)
    Q_PROPERTY(QQmlListProperty<ModelScene::HotspotToggleView> buttons READ ButtonList)

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    QQmlListProperty<HotspotToggleView> ButtonList() { return {this, &buttons}; }

    void ResetButtons();
    void OnToggleChanged(bool isOn);
    Engine::Task<> UpdateGraphicsNextFrame();
    void UpdateGraphics();

    /// The toggle that stands for "none of them".
    Shell::ToggleButtonUi* defaultButton = nullptr;
    QList<HotspotToggleView*> buttons;
    HotspotToggleView* _lastActiveToggle = nullptr;
    bool _wasDefaultActive = false;
};

} // namespace ModelScene
