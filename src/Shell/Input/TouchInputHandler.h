#pragma once

#include "Engine/InputActions.h"
#include "Shell/Input/InputEvent.h"

namespace Shell {

/// What is known of the touch that is under way.
struct TouchState {
    QPointF startPosition;
    QPointF lastPosition;
    double startTime = 0;
    bool isDragging = false;
    bool isHolding = false;
    bool isTwoFingerGesture = false;
    bool isPinching = false;
    /// Only ever cleared: two fingers always make a pinch.
    bool isTwoFingerPanning = false;
    bool twoFingerGestureDecided = false;
    /// Recorded for a pan decision that two fingers never take.
    float initialTwoFingerDistance = 0;
    QPointF initialTwoFingerCenter;
    QPointF lastTwoFingerCenter;
    float lastPinchDistance = 0;

    void StartTouch(QPointF position);
    void StartTwoFingerGesture(QPointF touch1Pos, QPointF touch2Pos);
    void EndTwoFingerGesture();
    void Reset();
};

/// Recognises taps, holds, drags and pinches, whatever widget lies under the fingers.
class TouchInputHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::InputEvent* inputEvent MEMBER inputEvent)
    Q_PROPERTY(double tapMaxDuration MEMBER tapMaxDuration)
    Q_PROPERTY(float tapMaxDistance MEMBER tapMaxDistance)
    Q_PROPERTY(float dragMinDistance MEMBER dragMinDistance)
    Q_PROPERTY(double holdMinDuration MEMBER holdMinDuration)
    Q_PROPERTY(float holdMaxDistance MEMBER holdMaxDistance)
    /// Kept for scenes that set it; a pinch starts without any change of distance.
    Q_PROPERTY(float pinchMinDistanceChange MEMBER pinchMinDistanceChange)

public:
    void EnableInput();
    void DisableInput();

protected:
    void OnCreated() override;
    void OnEnabled() override { EnableInput(); }
    void OnUpdate() override;
    void OnDisabled() override { DisableInput(); }

private:
    std::array<Engine::InputAction*, 5> Actions() const;
    float DistanceFromStart(QPointF position) const;

    void OnPrimaryDown();
    void OnPrimaryUp();
    void OnSecondaryDown();
    void OnSecondaryUp();
    void StepSingleTouch(QPointF position);
    void StepTwoFingers(QPointF first, QPointF second);
    Engine::Task<> TestHold(std::stop_token stop);

    InputEvent* inputEvent = nullptr;
    double tapMaxDuration = 0.3;
    float tapMaxDistance = 20;
    float dragMinDistance = 30;
    double holdMinDuration = 0.5;
    float holdMaxDistance = 20;
    float pinchMinDistanceChange = 50;

    Engine::Injected<Engine::InputActions> _inputAsset{this};
    Engine::InputAction* _primaryContactAction = nullptr;
    Engine::InputAction* _primaryPositionAction = nullptr;
    Engine::InputAction* _secondaryContactAction = nullptr;
    Engine::InputAction* _secondaryPositionAction = nullptr;
    /// Switched with the others and never read.
    Engine::InputAction* _panAction = nullptr;
    Engine::Subscriptions _contacts;
    TouchState _currentTouchState;
    Engine::Cancellation _holdTimer;
};

} // namespace Shell
