/*
 * Turns changes of the enabled flag, the owner's activity and destruction into callbacks.
 * `Refresh` compares the wanted state with the current one and acts only on a difference, so it
 * can be called after any change. The callbacks go through `Run`, which keeps their exceptions
 * away from the frame loop and from Qt.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Ui/UiObject.h"
#include "Engine/World/WorldObject.h"

#include <QScopedValueRollback>

namespace Engine {

Component::Component()
{
    static int lastId = 0;
    _id = ++lastId;
}

Component::~Component()
{
    if (_isRunning && FrameLoop::Exists())
        LeaveLoop();
}

UiObject& Component::Ui() const
{
    return dynamic_cast<UiObject&>(Owner());
}

WorldObject& Component::World() const
{
    return dynamic_cast<WorldObject&>(Owner());
}

void Component::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    Refresh();
}

void Component::Destroy()
{
    if (!IsAlive())
        return;
    // Disabling comes first, so that `OnDisabled` precedes `OnDestroyed`, and both run before the
    // life ends and `Ref`s read as none.
    SetEnabled(false);
    NotifyDestroyed();
    EndLife();
    FrameLoop::Current().FreeAfterFrame(this);
}

void Component::RequestLayout()
{
    if (!std::exchange(_needsLayout, true))
        FrameLoop::Current()._awaitingLayout.emplace_back(this);
}

void Component::Create()
{
    if (_isCreated || _isDestroyed || !_owner || !_owner->IsActiveInHierarchy())
        return;
    _isCreated = true;
    Run(&Component::OnCreated);
}

void Component::Refresh()
{
    Create();
    const bool shouldRun = _isCreated && _isEnabled && !_isDestroyed && _owner->IsActiveInHierarchy();
    // The new state is stored before the callbacks run, so a nested `Refresh` from one of them
    // sees it and doesn't repeat the transition.
    if (std::exchange(_isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        FrameLoop::Current()._running.push_back(this);
        Run(&Component::OnEnabled);
        // `OnEnabled` may have switched the component off and subscribed afterwards.
        if (!_isRunning)
            _whileEnabled.Clear();
    } else {
        LeaveLoop();
        _whileEnabled.Clear();
        Run(&Component::OnDisabled);
    }
}

void Component::Start()
{
    // The flag is set first, so an `OnStarted` that throws is not tried again.
    if (!std::exchange(_isStarted, true))
        OnStarted();
}

void Component::Update()
{
    // A component enabled during this pass is reached by it but has not started yet; its updates
    // begin in the next frame.
    if (_isStarted)
        OnUpdate();
}

void Component::LateUpdate()
{
    if (_isStarted)
        OnLateUpdate();
}

void Component::LayOut()
{
    // Cleared before the callback, so that `OnLayout` can request a further pass.
    _needsLayout = false;
    if (_isRunning)
        Run(&Component::OnLayout);
}

void Component::NotifyDestroyed()
{
    if (!std::exchange(_isDestroyed, true) && _isCreated)
        Run(&Component::OnDestroyed);
}

void Component::Run(void (Component::*callback)()) noexcept
{
    bool isUnset = false;
    try {
        (this->*callback)();
    } catch (const UnsetField& error) {
        isUnset = error.Owner() == this;
        // Switching off may meet the same gap again.
        if (!isUnset || !_isSwitchingOff)
            LogUnhandled(std::current_exception());
    } catch (...) {
        LogUnhandled(std::current_exception());
    }
    // Switching off waits until the handler is left. It runs `OnDisabled` through a nested `Run`,
    // and the flag keeps that from starting over when the same field is missing there.
    if (isUnset && !_isDestroyed && !_isSwitchingOff) {
        const QScopedValueRollback switchingOff(_isSwitchingOff, true);
        SetEnabled(false);
    }
}

void Component::LeaveLoop()
{
    // A null keeps the other entries at their indices for a pass that may be under way;
    // `FrameLoop::Step` removes it later.
    std::ranges::replace(FrameLoop::Current()._running, this, nullptr);
}

} // namespace Engine
