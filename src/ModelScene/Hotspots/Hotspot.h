#pragma once

#include "ModelScene/Hotspots/HotspotView.h"
#include "ModelScene/Labels/LabelDirection.h"

namespace Engine {
class Assets;
class Button;
} // namespace Engine

namespace ModelScene {

/// A point of interest that stands for one content holder. It switches its object off unless that holder is published.
class Hotspot : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ModelScene::HotspotView* view READ View WRITE AssignView)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(float preferredLineLength MEMBER preferredLineLength)
    Q_PROPERTY(ModelScene::LabelDirectionScope::LabelDirection preferredDirection MEMBER preferredDirection)
    Q_PROPERTY(bool shouldOcclude MEMBER shouldOcclude)

public:
    QString Title() const;
    /// Whether it opens a nested map.
    bool IsLevel() const;

    /// Of its label's connector: negative for the layer's default, 0 for a label that sticks to the hotspot.
    float PreferredLineLength() const { return preferredLineLength; }
    LabelDirection PreferredDirection() const { return preferredDirection; }
    /// Whether it loses its label behind a collider.
    bool ShouldOcclude() const { return shouldOcclude; }

    HotspotView* View() const { return _view; }

    /// Binds a label. The earlier view keeps its listeners, and binding the same view again adds further ones.
    void SetView(HotspotView* view);
    /// Lets a plain button select the hotspot, until the caller disconnects its `clicked`.
    void SetView(Engine::Button* button);

    virtual void SelectHotspot() = 0;
    virtual void DeselectHotspot() {}

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    const std::shared_ptr<Content::ContentHolderAsset>& Holder() const { return _holder; }

private:
    void AssignView(HotspotView* view) { _view = view; }
    void ShowView();

    QString content;
    float preferredLineLength = -1;
    LabelDirection preferredDirection = LabelDirection::Any;
    bool shouldOcclude = true;

    Engine::Injected<Engine::Assets> _assets{this};
    Engine::Injected<Shell::ICameraHub> _cameraHub{this};
    Engine::Ref<HotspotView> _view;
    std::shared_ptr<Content::ContentHolderAsset> _holder;
};

} // namespace ModelScene
