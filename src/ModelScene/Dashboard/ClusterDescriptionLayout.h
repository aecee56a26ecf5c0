#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Ui/UiObject.h"

namespace ModelScene {

/// Inner margins.
class Padding : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal top MEMBER top)
    Q_PROPERTY(qreal bottom MEMBER bottom)
    Q_PROPERTY(qreal left MEMBER left)
    Q_PROPERTY(qreal right MEMBER right)

public:
    qreal top = 0, bottom = 0, left = 0, right = 0;
};

/// Eases a panel of a title and a body to the height of the body's content, as far as its parent has room. Title and
/// body are placed from the panel's top-right corner, where they must be anchored and pivoted.
class ClusterDescriptionLayout : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::UiObject* titleRect MEMBER titleRect)
    Q_PROPERTY(Engine::UiObject* bodyRect MEMBER bodyRect)
    Q_PROPERTY(QQuickItem* contentRect MEMBER contentRect)
    Q_PROPERTY(qreal spacing MEMBER spacing)
    Q_PROPERTY(ModelScene::Padding* padding READ InnerMargins CONSTANT)
    Q_PROPERTY(qreal animationSpeed MEMBER animationSpeed)

public:
    /// Starts from the sizes that an earlier resize has reached.
    void Adjust();

protected:
    void OnEnabled() override;
    void OnLayout() override { Adjust(); }

private:
    Padding* InnerMargins() { return &padding; }
    qreal HeightAroundBody() const { return padding.top + titleRect->height() + spacing + padding.bottom; }
    void SetBodyPosition();
    QSizeF GetTargetBodySize(qreal availableWidth) const;
    /// Takes the targets once both sizes are near them and the text has had its frames to settle.
    bool CheckAdjustmentCompletion(QSizeF targetBodySize, QSizeF targetObjectSize, int frameCount);
    Engine::Task<> AdjustAsync(qreal availableWidth, std::stop_token stop);

    Engine::UiObject* titleRect = nullptr;
    Engine::UiObject* bodyRect = nullptr;
    QQuickItem* contentRect = nullptr;
    qreal spacing = 10;
    Padding padding;
    qreal animationSpeed = 0.3;
    Engine::Cancellation _adjustCts;
};

} // namespace ModelScene
