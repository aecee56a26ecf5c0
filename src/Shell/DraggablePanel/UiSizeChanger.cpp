/*
 * Sizes a panel to one of three heights, at once or by an animation. Apart from the fixed closed
 * height, the sizes are shares of the canvas that CalculateSnapSizes has to compute before they
 * are used. Animations share _snapCts, so a new one stops the one before, while _hiding separately
 * tracks an animated close.
 */
#include "Shell/DraggablePanel/UiSizeChanger.h"

#include "Engine/Tasks/Waits.h"

namespace Shell {
namespace {

using enum PanelSizeState;

constexpr qreal FullOpenTolerance = 0.1;

qreal ShareBetween(qreal from, qreal to, qreal value)
{
    // Equal ends would divide by zero; they give 0, which selects the first width.
    return from == to ? 0 : std::clamp((value - from) / (to - from), 0.0, 1.0);
}

/// A scene may give a handle any number; only these have a height.
bool HasHeight(PanelSizeState state)
{
    return state == Closed || state == HalfOpen || state == FullOpen;
}

} // namespace

void UiSizeChanger::SetInitializeSize(PanelSizeState state)
{
    initialState = state;
    // The half and full heights are zero until this has run, and ResetSizeTo reads them.
    CalculateSnapSizes();
    if (initializeWithAnimation) {
        _currentState = state;
        SetPanelStateAsync(state, initialAnimationDuration);
    } else {
        ResetSizeTo(state);
    }
}

bool UiSizeChanger::IsPanelFullOpen() const
{
    return std::abs(MainPanel().height() - _fullOpenHeight) < FullOpenTolerance;
}

qreal UiSizeChanger::GetPanelHeight(PanelSizeState state) const
{
    switch (state) {
    case Closed:
        return closedHeightSize;
    case HalfOpen:
        return _halfOpenHeight;
    case FullOpen:
        return _fullOpenHeight;
    }
    return 0;
}

void UiSizeChanger::Open()
{
    _hiding.Cancel();
    Owner().SetActive(true);
}

void UiSizeChanger::Close()
{
    if (terminateWithAnimation)
        ShrinkThenHide(_hiding.Restart());
    else
        Owner().SetActive(false);
}

void UiSizeChanger::OnCreated()
{
    if (!accessToCanvas)
        canvasRectTransform = Owner().GetComponentInParents<Engine::UiCanvas>();
    if (!canvasRectTransform)
        Engine::ThrowMissing<Engine::UiCanvas>();
}

void UiSizeChanger::OnDisabled()
{
    ResetSizeTo(terminateState);
}

void UiSizeChanger::SetHeightSize(qreal height)
{
    // The closed height is applied last, so it wins should the full height be smaller, a case
    // std::clamp does not allow.
    height = std::max(closedHeightSize, std::min(height, _fullOpenHeight));
    MainPanel().SetSize({GetPanelWidth(height), height});
    _currentState = DetermineStateFromHeight(height);
}

void UiSizeChanger::SetPanelState(PanelSizeState state, double snapDuration)
{
    _currentState = state;
    SetPanelStateAsync(state, snapDuration);
}

void UiSizeChanger::SnapToSize(qreal targetHeight, double duration)
{
    SnapToSizeAsync(targetHeight, duration, _snapCts.Restart());
}

void UiSizeChanger::SnapToNearestSnapPoint(qreal currentHeight)
{
    SnapToSize(FindNearestSnapPoint(currentHeight), snapAnimationDuration);
}

void UiSizeChanger::CalculateSnapSizes()
{
    if (!canvasRectTransform)
        Engine::ThrowMissing<Engine::UiCanvas>();
    // Read again for each requested state, so a canvas resized in between is taken into account.
    const QSizeF canvas = canvasRectTransform->size();
    _halfOpenHeight = canvas.height() * halfOpenStateRatio;
    _fullOpenHeight = canvas.height() * fullOpenStateRatio;
    _closedWidth = canvas.width() * closeWidthRatio;
    _halfOpenWidth = canvas.width() * halfWidthRatio;
    _fullOpenWidth = canvas.width() * fullWidthRatio;
}

qreal UiSizeChanger::GetPanelWidth(qreal height) const
{
    if (!resizeWidth)
        return MainPanel().width();
    // If closed is 50 high and 200 wide, and half open 400 high and 300 wide, a height of 225 is
    // midway and gives a width of 250.
    if (height < _halfOpenHeight)
        return std::lerp(_closedWidth, _halfOpenWidth, ShareBetween(closedHeightSize, _halfOpenHeight, height));
    return std::lerp(_halfOpenWidth, _fullOpenWidth, ShareBetween(_halfOpenHeight, _fullOpenHeight, height));
}

PanelSizeState UiSizeChanger::DetermineStateFromHeight(qreal height) const
{
    const auto distance = [&](PanelSizeState state) { return std::abs(height - GetPanelHeight(state)); };
    PanelSizeState nearest = Closed;
    for (const PanelSizeState state : {HalfOpen, FullOpen}) {
        // The small margin keeps rounding from deciding a tie. With heights 50, 400 and 800, a
        // height of 600 is 200 from both larger states and stays HalfOpen.
        if (distance(state) < distance(nearest) * (1 - 1e-6))
            nearest = state;
    }
    return nearest;
}

void UiSizeChanger::ResetSizeTo(PanelSizeState state)
{
    _snapCts.Cancel();
    _currentState = state;
    const qreal height = GetPanelHeight(state);
    MainPanel().SetSize({GetPanelWidth(height), height});
}

Engine::Task<> UiSizeChanger::SetPanelStateAsync(PanelSizeState state, double duration)
{
    // Comes before the check, so a state without a height still stops the running animation.
    _snapCts.Cancel();
    CalculateSnapSizes();
    if (!HasHeight(state))
        co_return;
    const std::stop_token stop = _snapCts.Restart();
    co_await SnapToSizeAsync(GetPanelHeight(state), duration, stop);
    // A snap that was cancelled must not undo the state of whatever replaced it.
    if (!stop.stop_requested())
        _currentState = state;
}

Engine::Task<> UiSizeChanger::SnapToSizeAsync(qreal height, double duration, std::stop_token stop)
{
    const QSizeF start = MainPanel().size();
    const QSizeF target(GetPanelWidth(height), height);
    // A duration of zero skips the loop, and with it the division, and sets the target at once.
    for (double elapsed = 0; elapsed < duration; elapsed += Engine::FrameTime()) {
        MainPanel().SetSize(start + (target - start) * (elapsed / duration));
        co_await Engine::NextFrame();
        if (stop.stop_requested())
            co_return;
    }
    MainPanel().SetSize(target);
    // Gives a snap to a free height its state. SetPanelStateAsync then puts the requested state in
    // its place, which matters when two states share a height.
    _currentState = DetermineStateFromHeight(height);
}

Engine::Task<> UiSizeChanger::ShrinkThenHide(std::stop_token reopened)
{
    co_await SetPanelStateAsync(terminateState, snapAnimationDuration);
    // Open stops this token and not the shrink itself, whose end then no longer hides the panel.
    if (!reopened.stop_requested())
        Owner().SetActive(false);
}

} // namespace Shell
