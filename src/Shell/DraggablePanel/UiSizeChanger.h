#pragma once

#include "Engine/Tasks/Task.h"
#include "Engine/Ui/UiObject.h"
#include "Shell/Pages/Page.h"
#include "Shell/ShellEnums.h"

namespace Shell {

/// Moves `mainPanel` between three heights. It writes the size offset, so the panel is placed by its rectangle values
/// and not by Qt's anchors.
class UiSizeChanger : public Engine::Component, public IPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool accessToCanvas MEMBER accessToCanvas)
    Q_PROPERTY(QQuickItem* canvasRectTransform MEMBER canvasRectTransform)
    Q_PROPERTY(Engine::UiObject* mainPanel MEMBER mainPanel)
    Q_PROPERTY(Shell::PanelSizeState initialState MEMBER initialState)
    Q_PROPERTY(bool initializeWithAnimation MEMBER initializeWithAnimation)
    Q_PROPERTY(double initialAnimationDuration MEMBER initialAnimationDuration)
    Q_PROPERTY(Shell::PanelSizeState terminateState MEMBER terminateState)
    Q_PROPERTY(bool terminateWithAnimation MEMBER terminateWithAnimation)
    Q_PROPERTY(qreal closedHeightSize MEMBER closedHeightSize)
    Q_PROPERTY(qreal halfOpenStateRatio MEMBER halfOpenStateRatio)
    Q_PROPERTY(qreal fullOpenStateRatio MEMBER fullOpenStateRatio)
    Q_PROPERTY(bool resizeWidth MEMBER resizeWidth)
    Q_PROPERTY(qreal closeWidthRatio MEMBER closeWidthRatio)
    Q_PROPERTY(qreal halfWidthRatio MEMBER halfWidthRatio)
    Q_PROPERTY(qreal fullWidthRatio MEMBER fullWidthRatio)
    Q_PROPERTY(double snapAnimationDuration MEMBER snapAnimationDuration)

public:
    /// A requested state counts at once, before its animation has ended.
    PanelSizeState CurrentState() const { return _currentState; }

    void SetInitializeSize(PanelSizeState state);

    /// For the scene's buttons; the state counts at once.
    Q_INVOKABLE void SetPanelState(Shell::PanelSizeState state, double snapDuration);
    Q_INVOKABLE void SetPanelState(Shell::PanelSizeState state) { SetPanelState(state, snapAnimationDuration); }
    Q_INVOKABLE void SetClose() { SetPanelState(PanelSizeState::Closed); }
    Q_INVOKABLE void SetHalfOpen() { SetPanelState(PanelSizeState::HalfOpen); }
    Q_INVOKABLE void SetFullOpen() { SetPanelState(PanelSizeState::FullOpen); }

    /// Animates to a height, stopping the animation that runs.
    Q_INVOKABLE void SnapToSize(qreal targetHeight, double duration);

    /// The height of the state nearest to `currentHeight`; a tie goes to the smaller state.
    Q_INVOKABLE qreal FindNearestSnapPoint(qreal currentHeight) const
    {
        return GetPanelHeight(DetermineStateFromHeight(currentHeight));
    }

    bool IsPanelFullOpen() const;
    qreal GetPanelHeight(PanelSizeState state) const;

    /// Also keeps an animated close that is still running from hiding the panel at its end.
    void Open() override;
    void Close() override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

    void SetHeightSize(qreal height);
    void SnapToNearestSnapPoint(qreal currentHeight);

    Engine::UiObject& MainPanel() const { return Engine::Required(*this, mainPanel, "mainPanel"); }

    Engine::UiObject* mainPanel = nullptr;
    Engine::Cancellation _snapCts;

private:
    void CalculateSnapSizes();
    qreal GetPanelWidth(qreal height) const;
    PanelSizeState DetermineStateFromHeight(qreal height) const;
    void ResetSizeTo(PanelSizeState state);
    Engine::Task<> SetPanelStateAsync(PanelSizeState state, double duration);
    Engine::Task<> SnapToSizeAsync(qreal height, double duration, std::stop_token stop);
    Engine::Task<> ShrinkThenHide(std::stop_token reopened);

    bool accessToCanvas = true;
    QQuickItem* canvasRectTransform = nullptr;
    PanelSizeState initialState = PanelSizeState::HalfOpen;
    bool initializeWithAnimation = false;
    double initialAnimationDuration = 0.25;
    PanelSizeState terminateState = PanelSizeState::HalfOpen;
    bool terminateWithAnimation = false;
    qreal closedHeightSize = 50;
    qreal halfOpenStateRatio = 0.5;
    qreal fullOpenStateRatio = 1;
    bool resizeWidth = false;
    qreal closeWidthRatio = 0.5;
    qreal halfWidthRatio = 0.5;
    qreal fullWidthRatio = 0.9;
    double snapAnimationDuration = 0.25;

    qreal _closedWidth = 0, _halfOpenWidth = 0, _fullOpenWidth = 0;
    qreal _halfOpenHeight = 0, _fullOpenHeight = 0;
    PanelSizeState _currentState = PanelSizeState::Closed;
    Engine::Cancellation _hiding;
};

} // namespace Shell
