#pragma once

#include "Engine/Ui/Graphics.h"

#include <QQmlComponent>

namespace Shell {
class ISceneObjectCreator;
}

namespace Content {

/// One segment of the progress bar.
class ContentProgressItemUi : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Graphic* image MEMBER image)
    Q_PROPERTY(QColor activeColor MEMBER activeColor)
    Q_PROPERTY(QColor inactiveColor MEMBER inactiveColor)

public:
    void Show() { Engine::Required(*this, image, "image").SetColor(activeColor); }
    void Hide() { Engine::Required(*this, image, "image").SetColor(inactiveColor); }

private:
    Engine::Graphic* image = nullptr;
    QColor activeColor;
    QColor inactiveColor;
};

/// Says what a progress bar's segments are made from and where they go.
class ContentProgressUi : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* progressTemplate MEMBER progressTemplate)
    Q_PROPERTY(QQuickItem* barParent MEMBER barParent)

public:
    QQmlComponent* ProgressTemplate() const { return &Engine::Required(*this, progressTemplate, "progressTemplate"); }
    QQuickItem* BarParent() const { return &Engine::Required(*this, barParent, "barParent"); }

private:
    QQmlComponent* progressTemplate = nullptr;
    QQuickItem* barParent = nullptr;
};

/// Keeps one segment for each item and lights those up to the current one.
class IContentProgressController {
public:
    virtual ~IContentProgressController() = default;
    virtual void Initialize(ContentProgressUi* ui) = 0;
    virtual void SetProgressCount(int targetCount) = 0;

    /// `progress` is the number of segments to light.
    virtual void SetProgress(int progress) = 0;

    /// Switches every segment off, for the next bar to start from none.
    virtual void ClearProgress() = 0;
};

class ContentProgressController : public IContentProgressController, public Engine::Injectable {
public:
    void Initialize(ContentProgressUi* ui) override;
    void SetProgressCount(int targetCount) override;
    void SetProgress(int progress) override;
    void ClearProgress() override;

private:
    void RemoveFrom(int position);

    Engine::Ref<ContentProgressUi> _ui;
    std::vector<Engine::Ref<ContentProgressItemUi>> _progressItems;
    int _currentProgress = 0;
    Engine::Injected<Shell::ISceneObjectCreator> _objectCreator{this};
};

} // namespace Content
