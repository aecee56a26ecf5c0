#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Controls.h"

namespace ModelScene {

/// Draws one connector as two straight pieces with a round marker at each end.
class HotspotButtonConnector : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::UiObject* vertical MEMBER vertical)
    Q_PROPERTY(Engine::UiObject* horizontal MEMBER horizontal)
    Q_PROPERTY(Engine::UiObject* fromCircle MEMBER fromCircle)
    Q_PROPERTY(Engine::UiObject* toCircle MEMBER toCircle)
    Q_PROPERTY(qreal circleRadius MEMBER circleRadius)
    Q_PROPERTY(qreal lineThickness MEMBER lineThickness)
    Q_PROPERTY(bool enableDebugLogging MEMBER enableDebugLogging)

public:
    /// A failed connector is only the marker at `from`.
    void Render(QPointF from, QPointF to, QPointF elbow, bool failed);

private:
    void DrawMarker(Engine::UiObject* circle, QPointF position) const;
    void DrawOrthogonalLine(Engine::UiObject* lineRect, QPointF a, QPointF b) const;

    Engine::UiObject* vertical = nullptr;
    Engine::UiObject* horizontal = nullptr;
    Engine::UiObject* fromCircle = nullptr;
    Engine::UiObject* toCircle = nullptr;
    qreal circleRadius = 6;
    qreal lineThickness = 2;
    bool enableDebugLogging = false;
};

/// Keeps a connector's start on its hotspot and eases its elbow and its end towards the label.
class UIConnectorController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal lerpSpeed MEMBER lerpSpeed)
    Q_PROPERTY(ModelScene::HotspotButtonConnector* connector MEMBER connector)
    Q_PROPERTY(Engine::Button* fromButton MEMBER fromButton)

public:
    /// With `failed`, only the hotspot's marker is drawn.
    void SetTargetPoints(QPointF from, QPointF to, QPointF elbow, bool failed);

    /// Drops whatever listened to the marker. One that takes no taps lets presses through to the scene.
    Engine::Button& ResetMarker(bool takesTaps);

protected:
    void OnEnabled() override { isFirstUpdate = true; }
    void OnLateUpdate() override;

private:
    qreal lerpSpeed = 10;
    bool isFailed = false;
    HotspotButtonConnector* connector = nullptr;
    Engine::Button* fromButton = nullptr;
    QPointF targetFrom;
    QPointF targetTo;
    QPointF targetElbow;
    QPointF currentTo;
    QPointF currentElbow;
    bool isFirstUpdate = true;
    bool isHorizontalFirst = false;
};

} // namespace ModelScene
