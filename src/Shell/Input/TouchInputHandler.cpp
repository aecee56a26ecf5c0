/*
 * Turns the contact and position actions of two touches into tap, hold, drag and zoom calls on one
 * InputEvent. Contact callbacks open and close a gesture in the shared TouchState, OnUpdate feeds
 * it positions, and the delayed TestHold decides on a hold. Flags in that state keep the outcomes
 * apart: a drag or a second finger cancels the hold timer, and a hold or a two-finger gesture
 * silences the tap and drag end on release. EnableInput has to come after OnCreated, which looks
 * up the actions it uses.
 */
#include "Shell/Input/TouchInputHandler.h"

#include "Engine/Tasks/Waits.h"

#include <QLineF>

namespace Shell {
namespace {

float Distance(QPointF from, QPointF to)
{
    return float(QLineF(from, to).length());
}

} // namespace

void TouchState::StartTouch(QPointF position)
{
    // startPosition stays put until the next primary contact, since tap, hold and drag distances
    // are measured from it; lastPosition moves with each single-touch step.
    startPosition = lastPosition = position;
    startTime = Engine::Now();
    isDragging = isHolding = isTwoFingerGesture = false;
}

void TouchState::StartTwoFingerGesture(QPointF touch1Pos, QPointF touch2Pos)
{
    isTwoFingerGesture = true;
    // With twoFingerGestureDecided cleared, the next StepTwoFingers starts a new zoom instead of
    // continuing one.
    twoFingerGestureDecided = isPinching = isTwoFingerPanning = false;
    initialTwoFingerCenter = lastTwoFingerCenter = (touch1Pos + touch2Pos) / 2;
    initialTwoFingerDistance = lastPinchDistance = Distance(touch1Pos, touch2Pos);
}

void TouchState::EndTwoFingerGesture()
{
    // Start position, start time and isDragging are left alone, so a finger that stays down is
    // still judged against its original contact.
    isTwoFingerGesture = isPinching = isTwoFingerPanning = twoFingerGestureDecided = false;
}

void TouchState::Reset()
{
    isDragging = isHolding = false;
    EndTwoFingerGesture();
}

void TouchInputHandler::OnCreated()
{
    _primaryContactAction = &_inputAsset->Find("Touch", "PrimaryContact");
    _primaryPositionAction = &_inputAsset->Find("Touch", "PrimaryPosition");
    _secondaryContactAction = &_inputAsset->Find("Touch", "SecondaryContact");
    _secondaryPositionAction = &_inputAsset->Find("Touch", "SecondaryPosition");
    _panAction = &_inputAsset->Find("Touch", "Pan");
}

void TouchInputHandler::EnableInput()
{
    using Engine::InputAction;
    // Checked up front because the contact handlers and the per-frame steps use inputEvent without
    // testing it.
    Engine::Required(*this, inputEvent, "inputEvent");
    std::ranges::for_each(Actions(), &InputAction::Enable);
    // Keeps a repeated call from subscribing each handler twice.
    _contacts.Clear();
    _contacts.Add(_primaryContactAction, &InputAction::started, this, &TouchInputHandler::OnPrimaryDown);
    _contacts.Add(_primaryContactAction, &InputAction::canceled, this, &TouchInputHandler::OnPrimaryUp);
    _contacts.Add(_secondaryContactAction, &InputAction::started, this, &TouchInputHandler::OnSecondaryDown);
    _contacts.Add(_secondaryContactAction, &InputAction::canceled, this, &TouchInputHandler::OnSecondaryUp);
}

void TouchInputHandler::DisableInput()
{
    _contacts.Clear();
    std::ranges::for_each(Actions(), &Engine::InputAction::Disable);
    // A hold still pending would otherwise be reported after input was switched off.
    _holdTimer.Cancel();
}

void TouchInputHandler::OnUpdate()
{
    if (!_primaryContactAction->IsPressed())
        return;
    // If the second contact is up but its gesture flag is still set, neither step runs, so the
    // remaining finger cannot begin a drag in the middle of a pinch.
    if (_secondaryContactAction->IsPressed())
        StepTwoFingers(_primaryPositionAction->Position(), _secondaryPositionAction->Position());
    else if (!_currentTouchState.isTwoFingerGesture)
        StepSingleTouch(_primaryPositionAction->Position());
}

std::array<Engine::InputAction*, 5> TouchInputHandler::Actions() const
{
    return {_primaryContactAction, _primaryPositionAction, _secondaryContactAction, _secondaryPositionAction,
            _panAction};
}

float TouchInputHandler::DistanceFromStart(QPointF position) const
{
    return Distance(_currentTouchState.startPosition, position);
}

void TouchInputHandler::OnPrimaryDown()
{
    _currentTouchState.StartTouch(_primaryPositionAction->Position());
    TestHold(_holdTimer.Restart());
}

void TouchInputHandler::OnPrimaryUp()
{
    _holdTimer.Cancel();
    const TouchState& touch = _currentTouchState;
    if (!touch.isTwoFingerGesture && !touch.isHolding) {
        const QPointF position = _primaryPositionAction->Position();
        const double elapsed = Engine::Now() - touch.startTime;
        // A drag is never also a tap. With the defaults, a release after 0.2 s at 10 from the
        // start is a tap; after 0.4 s it is nothing, being too late for a tap and too early for a
        // hold.
        if (touch.isDragging)
            inputEvent->InvokeDragEnd(position);
        else if (float(elapsed) <= float(tapMaxDuration) && DistanceFromStart(position) <= tapMaxDistance)
            inputEvent->InvokeTap(position, float(elapsed));
    }
    // Comes last because touch refers to the very state that is cleared here.
    _currentTouchState.Reset();
}

void TouchInputHandler::OnSecondaryDown()
{
    _currentTouchState.StartTwoFingerGesture(_primaryPositionAction->Position(), _secondaryPositionAction->Position());
    _holdTimer.Cancel();
}

void TouchInputHandler::OnSecondaryUp()
{
    inputEvent->InvokeZoomEnd();
    _currentTouchState.EndTwoFingerGesture();
}

void TouchInputHandler::StepSingleTouch(QPointF position)
{
    TouchState& touch = _currentTouchState;
    // With the defaults, a finger 25 from its start is too far for a tap or hold and too near for
    // a drag, which needs 30. The step that starts a drag reports no delta.
    if (touch.isDragging) {
        // lastPosition still holds the previous step's point: moving from (100, 50) to (104, 50)
        // gives a delta of (4, 0).
        inputEvent->InvokeDrag(position, position - touch.lastPosition);
    } else if (!touch.isHolding && DistanceFromStart(position) >= dragMinDistance) {
        touch.isDragging = true;
        inputEvent->InvokeDragStart(position);
        _holdTimer.Cancel();
    }
    touch.lastPosition = position;
}

void TouchInputHandler::StepTwoFingers(QPointF first, QPointF second)
{
    TouchState& touch = _currentTouchState;
    const float distance = Distance(first, second);
    const float previous = std::exchange(touch.lastPinchDistance, distance);
    const QPointF center = (first + second) / 2;
    touch.lastTwoFingerCenter = center;
    if (!std::exchange(touch.twoFingerGestureDecided, true)) {
        touch.isPinching = true;
        inputEvent->InvokeZoomStart(distance, center);
    } else if (touch.isPinching) {
        // The factor is relative to the previous step, not to the start of the pinch: going from
        // 100 to 110 gives 1.1. A previous distance of zero gives 1 instead of a division by zero.
        inputEvent->InvokeZoom(distance, previous > 0 ? distance / previous : 1, center);
    }
}

Engine::Task<> TouchInputHandler::TestHold(std::stop_token stop)
{
    co_await Engine::Delay(holdMinDuration, stop);
    // Only the position at this moment counts, so a finger that strayed and came back still holds,
    // provided it never went far enough to start a drag.
    const QPointF position = _primaryPositionAction->Position();
    if (DistanceFromStart(position) <= holdMaxDistance) {
        // From here until release this flag blocks both a drag start and the tap.
        _currentTouchState.isHolding = true;
        inputEvent->InvokeHold(position);
    }
}

} // namespace Shell
