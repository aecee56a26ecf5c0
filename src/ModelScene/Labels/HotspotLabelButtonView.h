#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Graphics.h"
#include "ModelScene/Hotspots/HotspotView.h"

namespace ModelScene {

struct HotspotButtonCluster;

/// The colours of one kind of label.
struct HotspotGraphicColor {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor outline MEMBER outline)
    Q_PROPERTY(QColor shadow MEMBER shadow)
    Q_PROPERTY(QColor title MEMBER title)

public:
    QColor background;
    QColor outline;
    QColor shadow;
    QColor title;

    bool operator==(const HotspotGraphicColor&) const = default;
};

/// The label of one cluster. Its colours tell a plain hotspot, a nested map and a merged cluster apart.
class HotspotLabelButtonView : public HotspotView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextWidget* titleText MEMBER titleText)
    Q_PROPERTY(Engine::Graphic* background MEMBER background)
    Q_PROPERTY(Engine::Graphic* outline MEMBER outline)
    Q_PROPERTY(Engine::Graphic* shadow MEMBER shadow)
    Q_PROPERTY(ModelScene::HotspotGraphicColor levelColor MEMBER levelColor)
    Q_PROPERTY(ModelScene::HotspotGraphicColor mergeColor MEMBER mergeColor)
    Q_PROPERTY(ModelScene::HotspotGraphicColor normalColor MEMBER normalColor)
    Q_PROPERTY(Engine::Button* button MEMBER button)
    Q_PROPERTY(Engine::UiObject* fullscreenIcon MEMBER fullscreenIcon)

public:
    void Bind(const HotspotButtonCluster& cluster);
    void SetTextVisibility(bool) override {}

protected:
    void OnEnabled() override { WhileEnabled(button, &Engine::Button::clicked, &HotspotView::Click); }

private:
    void SetGraphicColor(const HotspotGraphicColor& colorSet);

    Engine::TextWidget* titleText = nullptr;
    Engine::Graphic* background = nullptr;
    Engine::Graphic* outline = nullptr;
    Engine::Graphic* shadow = nullptr;
    HotspotGraphicColor levelColor;
    HotspotGraphicColor mergeColor;
    HotspotGraphicColor normalColor;
    Engine::Button* button = nullptr;
    Engine::UiObject* fullscreenIcon = nullptr;
};

/// Eases a label from its hotspot to its place, and on to every later one. A label that follows its hotspot goes where
/// it goes, past an edge of the canvas too, so that it stays where its connector and the collision count take it to be.
class HotspotUIButtonController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal lerpSpeed MEMBER lerpSpeed)

public:
    /// `startPosition` counts only for the first target after the label was enabled.
    void SetTargetPosition(QPointF newTarget, QPointF startPosition);

protected:
    void OnEnabled() override { isFirstUpdate = true; }
    void OnLateUpdate() override;

private:
    qreal lerpSpeed = 10;
    QPointF targetPosition;
    bool isFirstUpdate = true;
};

} // namespace ModelScene
